#pragma once
// What BitmapData.draw accepts: bitmaps, bitmap and shape display objects, and
// later the native text field, which renders its text through this interface.
#include <cstdint>

namespace runtime {

class BitmapData;
struct Matrix;

// A half-open box of target pixels [left, right) x [top, bottom) that a drawing may touch.
struct PixelBox {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
};

class IBitmapDrawable {
public:
    virtual ~IBitmapDrawable() = default;
    // Composites the drawable over `target` (source-over, premultiplied), mapping its
    // own coordinates to target pixels with `matrix` and touching only pixels inside
    // `clip` (already intersected with the target's bounds). The drawable's own
    // position and scale are not applied: the matrix alone places it.
    virtual void drawInto(BitmapData& target, const Matrix& matrix, const PixelBox& clip,
                          bool smoothing) const = 0;
};

}  // namespace runtime
