#pragma once
#include <cstdint>

#include "platform/runtime/display3D/textures/TextureBase.h"

namespace runtime {

class BitmapData;

// A texture of any size, without mip levels.
class RectangleTexture : public TextureBase {
public:
    std::string className() const override { return "RectangleTexture"; }
    bool isRectangle() const override { return true; }

    // Premultiplied ARGB pixels of exactly the texture's size, rows top first.
    void uploadFromPixels(const uint32_t* premultipliedArgb, int width, int height);
    void uploadFromBitmapData(const BitmapData& source);

protected:
    using TextureBase::TextureBase;
};

}  // namespace runtime
