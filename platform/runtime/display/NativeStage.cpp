#include "platform/runtime/display/NativeStage.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/display/Stage3D.h"

namespace runtime {

void Stage::resize(int width, int height) {
    if (width == mStageWidth && height == mStageHeight) return;
    mStageWidth = width;
    mStageHeight = height;
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

void Stage::setFrameRate(double fps) {
    if (!std::isfinite(fps)) return;
    mFrameRate = std::clamp(fps, 0.01, 1000.0);
}

const std::vector<std::shared_ptr<Stage3D>>& Stage::stage3Ds() {
    if (mStage3Ds.empty()) mStage3Ds.push_back(std::make_shared<Stage3D>());
    return mStage3Ds;
}

}  // namespace runtime
