/*
 * Sends pixels or a bitmap to level 0, the single level in use here, through the uploadLevel()
 * path that Texture shares.
 */
#include "platform/runtime/display3D/textures/RectangleTexture.h"

#include "platform/runtime/display/BitmapData.h"

namespace runtime {

void RectangleTexture::uploadFromPixels(const uint32_t* premultipliedArgb, int width, int height) {
    uploadLevel(premultipliedArgb, width, height, 0, true);
}

void RectangleTexture::uploadFromBitmapData(const BitmapData& source) {
    uploadLevel(source.data(), source.width(), source.height(), 0, true);
}

}  // namespace runtime
