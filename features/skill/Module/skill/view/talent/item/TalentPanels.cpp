/*
 * Gives the talent panels their entry lookup, tap wiring and upgrade burst. Tap and burst
 * subscriptions are held in the panel, and dispose() drops them before the base teardown because
 * their handlers use `this`.
 */
#include "features/skill/Module/skill/view/talent/item/TalentPanels.h"

#include "core/common/Display/EffectMovie.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::skill::view::talent::item {

using ::common::Display::EffectMovie;

TalentPanel::~TalentPanel() = default;

engine::display::DisplayObject* TalentPanel::entry(int32_t index) const {
    return skin() ? skin()->getChildByName("_skill_" + std::to_string(index)) : nullptr;
}

void TalentPanel::listenTo(engine::display::DisplayObject& sprite,
                           std::function<void(engine::display::DisplayObject&)> onTap) {
    // The panels call this on every refresh, and a second subscription would run the tap twice.
    // The first handler stays, so it must look up its data when tapped.
    if (mTaps.count(&sprite)) return;
    mTaps[&sprite] = engine::events::onTap(sprite, [this, &sprite, onTap] {
        if (::common::uiComponents::help::ScrollPanelHelp::onDrag(this)) return;
        onTap(sprite);
    });
}

void TalentPanel::upgrade(int32_t index) {
    auto* sprite = dynamic_cast<engine::display::DisplayObjectContainer*>(entry(index));
    if (!sprite) return;
    auto clip = std::make_shared<EffectMovie>("", 1);
    clip->setFrameRate(UP_FRAME_RATE);
    sprite->addChild(clip);
    clip->IsCenterPivot = true;
    clip->setX(mUpX);
    clip->setY(UP_Y);
    const int32_t id = mNextBurst++;
    // The listener sits on the clip itself, so a shared pointer captured in it would let the clip
    // keep itself alive.
    std::weak_ptr<EffectMovie> weak = clip;
    mBursts[id] += clip->addEventListener(EffectMovie::EVENT_COMPLETE, engine::events::EventListener([this, id, weak] {
                                              auto done = weak.lock();
                                              if (done && done->parent()) done->removeFromParent();
                                              if (done) done->dispose();
                                              // Comes last because it drops the subscription of
                                              // the listener that is running.
                                              mBursts.erase(id);
                                          }));
    clip->ResetAndPlay(std::string(EFFECT_DIR) + UP_EFFECT, 1, false, 1);
}

void TalentPanel::dispose() {
    mTaps.clear();
    mBursts.clear();
    ModuleBaseView::dispose();
}

}  // namespace Module::skill::view::talent::item
