/*
 * Builds the level-up prompt as one reusable object and moves it on and off the tips layer. The
 * constructor stacks a stage-sized mask under the shared UpgradeTip, setData fills that tip and
 * centres it, and show layers the view and plays a one-shot effect inside the tip. Centring
 * happens only in setData, so it belongs before show. show and hide also switch the guide's
 * interactivity off and on, so each show needs a later hide.
 */
#include "mainscreen/GameBase/role/view/UpgradeView.h"

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "mainscreen/GameBase/role/RoleGuideAsks.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace GameBase::role::view {

using GameBase::LayerMgr::LayerMgr;

namespace {

// With no stage, UI_WIDTH by UI_HEIGHT stands in, so the mask and the centring still get a size.
runtime::Point stageSize() {
    auto* stage = StageManager::StageProxy::GStage();
    if (!stage) return {double(StageManager::StageProxy::UI_WIDTH), double(StageManager::StageProxy::UI_HEIGHT)};
    return {double(stage->stageWidth()), double(stage->stageHeight())};
}

}  // namespace

std::shared_ptr<UpgradeView> UpgradeView::existing() { return ::common::Singleton<UpgradeView>::slot(); }

void UpgradeView::endSingleton() {
    // hide comes first because it also hands taps back to the guide, which dispose alone is not
    // relied on to do.
    hide();
    dispose();
    UpgradeTip::resetInstance();
}

UpgradeView::UpgradeView() {
    const runtime::Point size = stageSize();
    try {
        mask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(runtime::toInt32(size.x), runtime::toInt32(size.y),
                                                                 MASK_COLOR);
    } catch (const std::exception& e) {
        // Without a GPU context there is nothing to draw the mask with.
        GameBase::Log::controller::SLOG::WARN(std::string("UpgradeView: no mask: ") + e.what());
    }
    // The mask takes every touch, so only the tip's button closes the prompt.
    if (mask) addChild(mask);
    _view = UpgradeTip::getInstance();
    addChild(_view);
}

void UpgradeView::setData(const LevelUp& record) {
    _view->setData(record);
    const runtime::Point size = stageSize();
    // The tip must hold its new data before its size is read. A stage 1000 wide and a tip 401 wide
    // give 599 >> 1 = 299; a tip wider than the stage gets a negative x and overhangs on both
    // sides.
    _view->setX(runtime::toInt32(size.x - _view->width()) >> 1);
    _view->setY(runtime::toInt32(size.y - _view->height()) >> 1);
}

// Compares the real parent instead of keeping a flag, so a removal done elsewhere counts as hidden
// too.
bool UpgradeView::shown() const { return LayerMgr::TipsLayer && parent() == LayerMgr::TipsLayer.get(); }

void UpgradeView::show() {
    common::uiComponents::manager::TipsManager::addUnderTip(
        std::static_pointer_cast<engine::display::DisplayObject>(shared_from_this()));
    PlayEffectOn(_view.get());
    common::Seams::Seam<RoleGuideAsks>::ask().setGuideInteractive(false);
}

void UpgradeView::hide() {
    // A view that sits elsewhere is left in place, but the guide gets its taps back in either
    // case.
    if (LayerMgr::TipsLayer && parent() == LayerMgr::TipsLayer.get()) removeFromParent();
    common::Seams::Seam<RoleGuideAsks>::ask().setGuideInteractive(true);
}

void UpgradeView::PlayEffectOn(engine::display::DisplayObject* target) {
    // A null target or one that cannot hold children simply gets no effect.
    auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(target);
    if (!box) return;
    auto effect = std::make_shared<common::Display::EffectMovie>("", 1);
    effect->setFrameRate(EFFECT_FRAME_RATE);
    effect->IsCenterPivot = true;
    box->addChild(effect);
    effect->setX(EFFECT_X);
    effect->setY(EFFECT_Y);
    // The listener belongs to the effect, so a strong pointer to the effect inside it would be a
    // cycle that keeps both alive.
    std::weak_ptr<common::Display::EffectMovie> weak = effect;
    std::weak_ptr<engine::display::DisplayObject> owner =
        std::static_pointer_cast<engine::display::DisplayObject>(box->shared_from_this());
    // Each effect ends on its own; the listener dies with the effect.
    effect->addEventListener(common::Display::EffectMovie::EVENT_COMPLETE,
                             engine::events::EventListener([weak, owner](engine::events::Event*) {
                                 auto done = weak.lock();
                                 if (!done) return;
                                 auto host = owner.lock();
                                 // The effect may have been moved or its box may be gone by now;
                                 // it is detached only from the box it was added to, and disposed
                                 // in any case.
                                 if (host && done->parent() == host.get()) done->removeFromParent();
                                 done->dispose();
                             }));
    // Started last, with the completion listener already attached.
    effect->ResetAndPlay(EFFECT, EFFECT_SECONDS, false, 1);
}

}  // namespace GameBase::role::view
