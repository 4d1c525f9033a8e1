#pragma once
// Decoding of PNG and JPEG images into bitmaps, and PNG encoding of bitmaps.
// Image bytes come from outside: anything else, any damage and any size a bitmap
// cannot have are reported as an error text, never thrown.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

class BitmapData;

class ImageCodec {
public:
    enum class Kind { Unknown, Png, Jpeg };

    struct Result {
        std::shared_ptr<BitmapData> bitmap;  // null on failure
        std::string error;                   // why, when bitmap is null
        explicit operator bool() const { return bitmap != nullptr; }
    };

    // Recognises the file by its signature.
    static Kind sniff(const uint8_t* data, size_t size);
    // PNG (transparent when the file has alpha or a transparent colour) or JPEG (opaque).
    static Result decode(const uint8_t* data, size_t size);
    // How hard PNG encoding compresses: Small the smallest file, Fast about four times
    // quicker for a file about a fifth larger (the same pixels either way).
    enum class PngEffort { Small, Fast };
    // A PNG with alpha of the bitmap's straight pixels. Throws ArgumentError for a disposed bitmap.
    static std::vector<uint8_t> encodePng(const BitmapData& bitmap, PngEffort effort = PngEffort::Small);
};

}  // namespace runtime
