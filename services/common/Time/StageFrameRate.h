#pragma once
// The stage's nominal frame rate as the frame clock and the timers read it. The
// stage proxy owns the value and answers StageFrameRateAsks; until it is
// provided the rate is 30 frames per second.

namespace common::Time {

inline constexpr double DEFAULT_FRAME_RATE = 30;

// Frames per second; a source that gives zero, a negative value or NaN counts as the default.
double stageFrameRate();
// Milliseconds per frame: 1000 / stageFrameRate().
double stageFrameTime();

}  // namespace common::Time
