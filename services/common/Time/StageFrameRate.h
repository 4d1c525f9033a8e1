#pragma once
// The stage's nominal frame rate as the frame clock and the timers read it. The
// stage proxy owns the value and installs itself as the source once the native
// stage is known; until then the rate is 30 frames per second.
#include <functional>

namespace common::Time {

inline constexpr double DEFAULT_FRAME_RATE = 30;

// Installs the source of the frame rate; an empty function restores the default.
void setStageFrameRateSource(std::function<double()> source);

// Frames per second; a source that gives zero, a negative value or NaN counts as the default.
double stageFrameRate();
// Milliseconds per frame: 1000 / stageFrameRate().
double stageFrameTime();

}  // namespace common::Time
