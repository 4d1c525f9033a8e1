#include "core/GameBase/AssetsMgr/ColorImageMgr.h"

#include "core/GameBase/AssetsMgr/ColorImage.h"
#include "core/GameBase/AssetsMgr/ColorTextureMgr.h"

namespace GameBase::AssetsMgr {

std::shared_ptr<engine::display::Image> ColorImageMgr::getColorImage(int32_t width, int32_t height, uint32_t color) {
    auto image = std::make_shared<ColorImage>(ColorTextureMgr::getColorTexture(TEXTURE_SIDE, TEXTURE_SIDE, color));
    image->setWidth(width);
    image->setHeight(height);
    return image;
}

}  // namespace GameBase::AssetsMgr
