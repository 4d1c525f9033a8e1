#pragma once
// The runtime's bitmap display object: shows a BitmapData, which it shares.
#include <memory>
#include <string>

#include "platform/runtime/display/DisplayObject.h"

namespace runtime {

class BitmapData;

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = nullptr, std::string pixelSnapping = "auto",
                    bool smoothing = false);

    std::string className() const override { return "Bitmap"; }

    const std::shared_ptr<BitmapData>& bitmapData() const { return mBitmapData; }
    void setBitmapData(std::shared_ptr<BitmapData> v) {
        mBitmapData = std::move(v);
        drawChanged();
    }
    bool smoothing() const { return mSmoothing; }
    void setSmoothing(bool v) { change(mSmoothing, v); }
    const std::string& pixelSnapping() const { return mPixelSnapping; }
    void setPixelSnapping(std::string v) {
        mPixelSnapping = std::move(v);
        drawChanged();
    }

    // Scaled size in the parent's units; 0 without (or with a disposed) bitmap.
    double width() const;
    double height() const;

    // Draws the bitmap, smoothed when either the call or this object asks for it.
    void drawInto(BitmapData& target, const Matrix& matrix, const PixelBox& clip, bool smoothing) const override;

private:
    std::shared_ptr<BitmapData> mBitmapData;
    std::string mPixelSnapping;
    bool mSmoothing;
};

}  // namespace runtime
