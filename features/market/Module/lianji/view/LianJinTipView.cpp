/*
 * Shows the help by adding its skin to the tips layer and hides it by taking the skin off again.
 * The first setIsPop(true) may come before the layout is built and then just records the flag, so
 * onInitView repeats the call once there is a skin to add.
 */
#include "features/market/Module/lianji/view/LianJinTipView.h"

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"

namespace Module::lianji::view {

using GameBase::LayerMgr::LayerMgr;

LianJinTipView::LianJinTipView() : PopContainer(1, 0, 0) { setUiRPath(LAYOUT); }

LianJinTipView::~LianJinTipView() = default;

void LianJinTipView::onInitView() {
    drawBg();
    bindTouchEvent("_close", [this] { setIsPop(false); });
    setIsPop(true);
}

void LianJinTipView::drawBg() {
    // The backdrop is made once; later calls find _img set and leave.
    if (_img || !skin()) return;
    auto* engine = engine::core::Engine::current();
    const auto* stage = engine ? engine->stage().get() : nullptr;
    // Without an engine or a stage the default size is used.
    const int32_t width = stage ? static_cast<int32_t>(stage->stageWidth()) : DEFAULT_WIDTH;
    const int32_t height = stage ? static_cast<int32_t>(stage->stageHeight()) : DEFAULT_HEIGHT;
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(width, height, DIM_COLOR);
    // Index 0 keeps the backdrop behind the layout's own children.
    if (_img) skin()->addChildAt(_img, 0);
}

void LianJinTipView::setIsPop(bool value) {
    // Recorded ahead of the check below, so isPop() answers with the requested state even while
    // there is nothing to attach.
    _isPop = value;
    const auto& layer = LayerMgr::TipsLayer;
    if (!skin() || !layer) return;
    if (value) {
        layer->addChild(skin());
    } else if (skin()->parent() == layer.get()) {
        // Reached only when the skin is on this layer, so hiding an already hidden pop-up does
        // nothing.
        layer->removeChild(skin().get());
    }
}

bool LianJinTipView::onTipsLayer() const {
    return skin() && LayerMgr::TipsLayer && skin()->parent() == LayerMgr::TipsLayer.get();
}

}  // namespace Module::lianji::view
