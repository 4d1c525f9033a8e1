/*
 * Counts ended touches on the stage through a single subscription and calls the close callback on
 * the second, then stands ready for another watch.
 */
#include "features/item/Module/Item/view/NextTouchCloser.h"

#include "core/StageManager/StageProxy.h"
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"

namespace Module::Item::view {

void NextTouchCloser::watch() {
    if (mWatch.active()) return;
    if (auto* stage = StageManager::StageProxy::GStage())
        mWatch = stage->addEventListener(engine::events::TouchEvent::TOUCH,
                                         engine::events::EventListener([this](engine::events::Event* e) {
                                             onTouch(dynamic_cast<engine::events::TouchEvent*>(e));
                                         }));
}

void NextTouchCloser::cancel(bool forget) {
    mWatch.cancel();
    // Without forget the count survives: after one counted touch, cancel() and then watch() close
    // on the very next ended touch.
    if (forget) mTouches = 0;
}

void NextTouchCloser::onTouch(engine::events::TouchEvent* event) {
    auto* stage = StageManager::StageProxy::GStage();
    if (!event || !stage || !event->getTouch(stage, engine::events::TouchPhase::ENDED)) return;
    if (++mTouches <= 1) return;
    // Stopped and reset before the callback, so a restart() made inside mClose stays in force.
    mWatch.cancel();
    mTouches = 0;
    if (mClose) mClose();
}

}  // namespace Module::Item::view
