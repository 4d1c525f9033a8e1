#pragma once
// The runtime's bitmap: width x height pixels stored as premultiplied 32-bit ARGB
// words, row by row from the top. The getters and setters of single pixels speak
// straight (unmultiplied) ARGB, as the runtime does.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/display/IBitmapDrawable.h"
#include "platform/runtime/lang/Object.h"
#include "platform/runtime/geom/Rectangle.h"

namespace runtime {

class ByteArray;
struct Matrix;

class BitmapData : public Object, public IBitmapDrawable {
public:
    // Largest side and largest pixel count a bitmap may have; larger or non-positive
    // sizes raise ArgumentError "Error #2015: Invalid BitmapData.".
    static constexpr int32_t MAX_SIDE = 8191;
    static constexpr int64_t MAX_PIXELS = 16777215;

    // fillColor is straight ARGB; an opaque bitmap ignores its alpha.
    BitmapData(int32_t width, int32_t height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);

    std::string className() const override { return "BitmapData"; }

    // Whether a bitmap of this size can be made (the constructor's check).
    static bool validSize(int64_t width, int64_t height);

    // 0 after dispose.
    int32_t width() const { return mWidth; }
    int32_t height() const { return mHeight; }
    bool transparent() const { return mTransparent; }
    bool disposed() const { return mPixels.empty(); }
    // Premultiplied ARGB, width() * height() words, top row first; nullptr after dispose.
    const uint32_t* data() const { return mPixels.empty() ? nullptr : mPixels.data(); }
    // Writable pixels: counted as a change of them.
    uint32_t* data() {
        ++mVersion;
        return mPixels.empty() ? nullptr : mPixels.data();
    }
    // Grows with every change of the pixels (or of the bitmap's life).
    uint64_t version() const { return mVersion; }
    Rectangle rect() const;

    // Straight 0xRRGGBB / 0xAARRGGBB; 0 outside the bitmap.
    uint32_t getPixel(int32_t x, int32_t y) const;
    uint32_t getPixel32(int32_t x, int32_t y) const;
    // Outside the bitmap: ignored. setPixel keeps the pixel's alpha.
    void setPixel(int32_t x, int32_t y, uint32_t rgb);
    void setPixel32(int32_t x, int32_t y, uint32_t argb);

    // Replaces the pixels of `rect` (clipped to the bitmap) with the straight colour.
    void fillRect(const Rectangle& rect, uint32_t color);
    // Copies `sourceRect` of `source` to `destPoint`, both clipped to their bitmaps.
    // Without mergeAlpha the pixels are replaced, alpha included (an opaque
    // destination keeps alpha 255); with it they are composited source-over.
    // Overlapping copies within one bitmap are safe.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    bool mergeAlpha = false);
    // Reads straight ARGB words from `input` at its position (in its byte order) into
    // `rect` (clipped), row by row. Running out of bytes raises EOFError after the
    // pixels that could be read were written.
    void setPixels(const Rectangle& rect, ByteArray& input);
    // The pixels of `rect` (clipped) as straight big-endian ARGB words, position 0.
    std::shared_ptr<ByteArray> getPixels(const Rectangle& rect) const;

    // Draws `source` over this bitmap (source-over) through `matrix` (identity when
    // null), touching only pixels inside `clipRect` (whole bitmap when null). A bitmap
    // source is sampled bilinearly with smoothing and nearest otherwise.
    void draw(const IBitmapDrawable& source, const Matrix* matrix = nullptr, const Rectangle* clipRect = nullptr,
              bool smoothing = false);

    // Frees the pixels; every later operation raises ArgumentError "Error #2015: Invalid BitmapData.".
    void dispose();
    std::shared_ptr<BitmapData> clone() const;

    void drawInto(BitmapData& target, const Matrix& matrix, const PixelBox& clip, bool smoothing) const override;

private:
    void checkValid() const;
    PixelBox clampRect(const Rectangle& r) const;

    int32_t mWidth;
    int32_t mHeight;
    bool mTransparent;
    std::vector<uint32_t> mPixels;
    uint64_t mVersion = 0;
};

}  // namespace runtime
