#pragma once
// The runtime's repeating timer: "timer" every `delay` ms, "timerComplete" after
// `repeatCount` ticks (0 repeats without end). Driven by the main loop's clock.
#include <cstdint>

#include "platform/runtime/events/RuntimeEvents.h"

namespace runtime {

class Timer : public EventDispatcher {
public:
    // The runtime refuses negative, infinite and NaN delays with this RangeError.
    explicit Timer(double delay, int32_t repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    void reset();  // stops and sets currentCount to 0

    double delay() const { return mDelay; }
    void setDelay(double v);
    int32_t repeatCount() const { return mRepeatCount; }
    void setRepeatCount(int32_t v) { mRepeatCount = v; }
    int32_t currentCount() const { return mCurrentCount; }
    bool running() const { return mTimeoutId != 0; }
    std::string className() const override { return "Timer"; }

private:
    void schedule();
    void tick();
    double mDelay;
    int32_t mRepeatCount;
    int32_t mCurrentCount = 0;
    uint32_t mTimeoutId = 0;
};

}  // namespace runtime
