#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/TextureBase.h"

namespace runtime {

class ByteArray;

// One level decoded from compressed texture data: ARGB words, rows top first.
struct CompressedTextureLevel {
    uint32_t level = 0;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Decodes compressed texture data from `offset` into its levels; throws Error on bad
// data. Installed by the code that owns the compressed format.
using CompressedTextureDecoder =
    std::function<std::vector<CompressedTextureLevel>(const ByteArray& data, uint32_t offset)>;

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

    // Decodes the data with the installed decoder and uploads every level it holds.
    // With async the upload is finished when "textureReady" is dispatched on this
    // texture on a later turn of the main loop.
    void uploadCompressedTextureFromByteArray(const ByteArray& data, uint32_t byteArrayOffset, bool async = false);

    // Installs the decoder for compressed uploads; returns the previous one.
    static CompressedTextureDecoder setCompressedTextureDecoder(CompressedTextureDecoder decoder);

protected:
    using TextureBase::TextureBase;
};

}  // namespace runtime
