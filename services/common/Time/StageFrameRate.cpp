#include "services/common/Time/StageFrameRate.h"

#include <cmath>

namespace common::Time {

namespace {
std::function<double()>& source() {
    static std::function<double()> s;
    return s;
}
}  // namespace

void setStageFrameRateSource(std::function<double()> s) { source() = std::move(s); }

double stageFrameRate() {
    double rate = source() ? source()() : DEFAULT_FRAME_RATE;
    // A zero or broken rate would give an infinite frame interval and stop the clock for good.
    if (!(rate > 0) || !std::isfinite(rate)) return DEFAULT_FRAME_RATE;
    return rate;
}

double stageFrameTime() { return 1000.0 / stageFrameRate(); }

}  // namespace common::Time
