/*
 * Forwards pixels to the inherited uploadLevel with the mip level fixed at 0.
 */
#include "platform/runtime/RectangleTexture.h"

namespace runtime {

void RectangleTexture::uploadFromPixels(const uint32_t* premultipliedArgb, int width, int height) {
    uploadLevel(premultipliedArgb, width, height, 0, true);
}

}  // namespace runtime
