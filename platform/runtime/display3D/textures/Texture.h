#pragma once
#include <cstdint>

#include "platform/runtime/display3D/textures/TextureBase.h"

namespace runtime {

class BitmapData;
class ByteArray;

// A power-of-two texture with a full chain of mip levels.
class Texture : public TextureBase {
public:
    std::string className() const override { return "Texture"; }
    bool isRectangle() const override { return false; }

    // Uploads mip level `mipLevel` (size max(1, width >> level) x max(1, height >> level))
    // from the top-left region of premultiplied ARGB pixels of sourceWidth x
    // sourceHeight, rows top first. ArgumentError when the level does not exist or
    // the source is smaller than the level.
    void uploadFromPixels(const uint32_t* premultipliedArgb, int sourceWidth, int sourceHeight,
                          uint32_t mipLevel = 0);

    // The same from a bitmap (premultiplied storage), e.g. a canvas larger than the level.
    void uploadFromBitmapData(const BitmapData& source, uint32_t miplevel = 0);

    // Uploads every level of compressed texture (ATF) data, as stored (straight alpha):
    // the blocks as they are in the first of the file's block formats the context
    // samples (Context3D::supportsEncoding), else decoded by AtfDecoder into RGBA8.
    // The file's size must be the texture's; cube maps are refused. With async the upload is finished when "textureReady" is
    // dispatched on this texture on a later turn of the main loop. Bad data throws
    // Error "Invalid ATF data: ..." at once.
    void uploadCompressedTextureFromByteArray(const ByteArray& data, uint32_t byteArrayOffset, bool async = false);

protected:
    using TextureBase::TextureBase;
};

}  // namespace runtime
