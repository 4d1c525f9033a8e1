#pragma once
// The built-in 8-point font "mini": a 128 x 64 sheet of white glyphs on
// transparent pixels, kept in the program as a zlib stream, and its descriptor.
#include <cstdint>
#include <memory>

namespace runtime {
class BitmapData;
class ByteArray;
class XML;
}  // namespace runtime
namespace engine::textures {
class Texture;
}

namespace engine::text {

class MiniBitmapFont {
public:
    static constexpr int32_t BITMAP_WIDTH = 128;
    static constexpr int32_t BITMAP_HEIGHT = 64;

    // A new texture of the glyph sheet on every call (scale 1, no mipmaps,
    // "bgra"); the caller owns it. Needs a GPU context.
    static std::shared_ptr<textures::Texture> texture();
    // The descriptor, parsed once; the same object on every call.
    static const runtime::XML& xml();

    // The stored stream and the sheet it gives (what texture() uploads).
    static std::shared_ptr<runtime::ByteArray> compressedSheet();
    static std::shared_ptr<runtime::BitmapData> sheet();
};

}  // namespace engine::text
