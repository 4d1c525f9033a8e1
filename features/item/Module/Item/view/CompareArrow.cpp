/*
 * Plays one arrow movie on a page and clears it when it completes. show stops the previous arrow
 * before starting the next, and the completion listener calls the same stop.
 */
#include "features/item/Module/Item/view/CompareArrow.h"

#include <utility>

#include "core/common/Display/EffectMovie.h"
#include "display/display/DisplayObjectContainer.h"

namespace Module::Item::view {

void CompareArrow::show(engine::display::DisplayObjectContainer& page, int32_t direction) {
    stop();
    if (direction == 1) play(page, UP);
    if (direction == 2) play(page, DOWN);
}

void CompareArrow::play(engine::display::DisplayObjectContainer& page, const std::string& path) {
    // A direct call changes nothing while an arrow is on this page, even for another path; show
    // gets past this by stopping first.
    if (mEffect && mEffect->parent() == &page) return;
    mEffect = std::make_shared<::common::Display::EffectMovie>("", 1);
    mEffect->setFrameRate(FRAME_RATE);
    page.addChild(mEffect);
    mEffect->IsCenterPivot = true;
    mEffect->setX(X);
    mEffect->setY(Y);
    mPath = path;
    mEnd = mEffect->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                     engine::events::EventListener([this] { stop(); }));
    mEffect->ResetAndPlay(path, SECONDS, true, 1);
}

void CompareArrow::stop() {
    mEnd.cancel();
    mPath.clear();
    // mEffect is emptied before the movie is taken down, so a repeated stop finds nothing left to
    // do.
    if (auto gone = std::exchange(mEffect, nullptr)) {
        gone->removeFromParent(false);
        gone->dispose();
    }
}

}  // namespace Module::Item::view
