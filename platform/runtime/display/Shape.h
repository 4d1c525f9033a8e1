#pragma once
// The runtime's shape display object: vector drawing through its graphics.
#include "platform/runtime/display/DisplayObject.h"
#include "platform/runtime/display/Graphics.h"

namespace runtime {

class Shape : public DisplayObject {
public:
    std::string className() const override { return "Shape"; }

    Graphics& graphics() { return mGraphics; }
    const Graphics& graphics() const { return mGraphics; }

    void drawInto(BitmapData& target, const Matrix& matrix, const PixelBox& clip, bool smoothing) const override {
        mGraphics.renderInto(target, matrix, clip);
    }

private:
    Graphics mGraphics;
};

}  // namespace runtime
