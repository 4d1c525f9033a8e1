/*
 * Stretches a tiny pooled texture into an image of the wanted size; the stage mask is the same
 * kind of image at the stage's size. Each call adds one user to the pool, given back when the
 * image is disposed.
 */
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"

#include "core/GameBase/AssetsMgr/ColorImage.h"
#include "core/GameBase/AssetsMgr/ColorTextureMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Stage.h"

namespace GameBase::AssetsMgr {

std::shared_ptr<engine::display::Image> ColorImageMgr::getColorImage(int32_t width, int32_t height, uint32_t color) {
    auto image = std::make_shared<ColorImage>(ColorTextureMgr::getColorTexture(TEXTURE_SIDE, TEXTURE_SIDE, color));
    // Only the displayed size changes: a 640 x 960 veil still draws from 2 x 2 pixels.
    image->setWidth(width);
    image->setHeight(height);
    return image;
}

std::shared_ptr<engine::display::Image> ColorImageMgr::getStageMask(uint32_t color, double alpha) {
    auto* stage = StageManager::StageProxy::GStage();
    const int32_t w = stage ? static_cast<int32_t>(stage->stageWidth()) : 640;
    const int32_t h = stage ? static_cast<int32_t>(stage->stageHeight()) : 960;
    auto mask = getColorImage(w, h, color);
    if (!mask) return nullptr;
    mask->setAlpha(alpha);
    mask->setTouchable(true);
    return mask;
}

}  // namespace GameBase::AssetsMgr
