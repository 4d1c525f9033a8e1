/*
 * Sizes and draws a shared BitmapData. Without one, or once it is disposed, drawing does nothing
 * and the size is 0, since dispose() zeroes the bitmap's dimensions.
 */
#include "platform/runtime/display/Bitmap.h"

#include "platform/runtime/display/BitmapData.h"

namespace runtime {

Bitmap::Bitmap(std::shared_ptr<BitmapData> bitmapData, std::string pixelSnapping, bool smoothing)
    : mBitmapData(std::move(bitmapData)), mPixelSnapping(std::move(pixelSnapping)), mSmoothing(smoothing) {}

double Bitmap::width() const { return mBitmapData ? mBitmapData->width() * scaleX() : 0.0; }
double Bitmap::height() const { return mBitmapData ? mBitmapData->height() * scaleY() : 0.0; }

void Bitmap::drawInto(BitmapData& target, const Matrix& matrix, const PixelBox& clip, bool smoothing) const {
    if (!mBitmapData || mBitmapData->disposed()) return;
    // Drawing into the very bitmap shown would read pixels already overwritten, so a copy serves
    // as the source.
    if (mBitmapData.get() == &target) {
        auto copy = mBitmapData->clone();
        copy->drawInto(target, matrix, clip, smoothing || mSmoothing);
        return;
    }
    mBitmapData->drawInto(target, matrix, clip, smoothing || mSmoothing);
}

}  // namespace runtime
