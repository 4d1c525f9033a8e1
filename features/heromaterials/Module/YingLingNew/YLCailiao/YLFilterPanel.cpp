/*
 * Shows a sprite and hides it again by counting completed touches on the stage. The stage listener
 * exists only between show and hide, and both reset the count. The sprite is held as a plain
 * pointer, so the page has to keep it alive while it is set.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLFilterPanel.h"

#include "core/StageManager/StageProxy.h"
#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"

namespace Module::YingLingNew::YLCailiao {

void YLFilterPanel::setPanel(engine::display::DisplayObject* panel) {
    mStageTouch.cancel();
    // Assigned before hide so that the new sprite is the one hidden; a null panel is accepted.
    mPanel = panel;
    hide();
}

void YLFilterPanel::show() {
    if (mPanel) mPanel->setVisible(true);
    _touchTimes = 0;
    // Showing an already open panel restarts the count but keeps the one listener, so a touch is
    // not counted twice.
    if (auto* stage = StageManager::StageProxy::GStage(); stage && !mStageTouch.active())
        mStageTouch = stage->addEventListener(engine::events::TouchEvent::TOUCH,
                                              engine::events::EventListener(
                                                  [this, stage](engine::events::Event* e) { onStageTouch(*stage, e); }));
}

void YLFilterPanel::hide() {
    // Can run from within the very listener it cancels, when touchEnded closes the panel.
    mStageTouch.cancel();
    _touchTimes = 0;
    if (mPanel) mPanel->setVisible(false);
}

bool YLFilterPanel::shown() const { return mPanel && mPanel->visible(); }

void YLFilterPanel::touchEnded() {
    // The end of the opening touch makes the count 1 and the panel stays; the next one makes it 2
    // and hides it.
    if (++_touchTimes > 1) hide();
}

void YLFilterPanel::onStageTouch(const engine::display::DisplayObject& stage, engine::events::Event* event) {
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    // Only ended touches count; the start and movement of a finger pass without effect.
    if (touch && touch->getTouch(&stage, engine::events::TouchPhase::ENDED)) touchEnded();
}

}  // namespace Module::YingLingNew::YLCailiao
