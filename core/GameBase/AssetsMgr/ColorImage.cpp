#include "core/GameBase/AssetsMgr/ColorImage.h"

#include "core/GameBase/AssetsMgr/ColorTextureMgr.h"
#include "display/textures/Texture.h"

namespace GameBase::AssetsMgr {

ColorImage::ColorImage(std::shared_ptr<engine::textures::Texture> texture) : Image(std::move(texture)) {}

void ColorImage::dispose() {
    Image::dispose();
    // A second release would take a user that another image still holds.
    if (mReleased) return;
    mReleased = true;
    ColorTextureMgr::releaseColorTexture(texture().get());
}

}  // namespace GameBase::AssetsMgr
