#include "services/common/Time/StageFrameRate.h"

#include <cmath>

#include "services/common/Time/StageFrameRateAsks.h"

namespace common::Time {

double stageFrameRate() {
    using Rate = Seams::Seam<StageFrameRateAsks>;
    double rate = Rate::provided() ? Rate::ask().frameRate() : DEFAULT_FRAME_RATE;
    // A zero or broken rate would give an infinite frame interval and stop the clock for good.
    if (!(rate > 0) || !std::isfinite(rate)) return DEFAULT_FRAME_RATE;
    return rate;
}

double stageFrameTime() { return 1000.0 / stageFrameRate(); }

}  // namespace common::Time
