/*
 * Keeps the stage's size and frame rate; resize listeners are called only after both new
 * dimensions are stored.
 */
#include "platform/runtime/NativeStage.h"

#include <algorithm>
#include <cmath>

namespace runtime {

void Stage::resize(int width, int height) {
    if (width == mStageWidth && height == mStageHeight) return;
    mStageWidth = width;
    mStageHeight = height;
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

void Stage::setFrameRate(double fps) {
    // NaN and infinities leave the old rate in place; 0 becomes 0.01.
    if (!std::isfinite(fps)) return;
    mFrameRate = std::clamp(fps, 0.01, 1000.0);
}

}  // namespace runtime
