/*
 * Time is read through one replaceable clock, held in a function-local static that starts as a
 * SteadyClock on first use.
 */
#include "platform/runtime/utils/Clock.h"

#include <chrono>
#include <cmath>

namespace runtime {

namespace {
int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
std::shared_ptr<Clock>& installedClock() {
    static std::shared_ptr<Clock> c = std::make_shared<SteadyClock>();
    return c;
}
}  // namespace

SteadyClock::SteadyClock() : mStartNs(steadyNs()) {}
// Counts from this object's construction, not from a calendar date.
double SteadyClock::nowMs() const { return static_cast<double>(steadyNs() - mStartNs) / 1e6; }

Clock& clock() { return *installedClock(); }

std::shared_ptr<Clock> setClock(std::shared_ptr<Clock> c) {
    auto prev = installedClock();
    // Null installs a fresh SteadyClock, which starts again from zero.
    installedClock() = c ? std::move(c) : std::make_shared<SteadyClock>();
    return prev;
}

int32_t getTimer() { return static_cast<int32_t>(std::floor(clock().nowMs())); }

ScopedManualClock::ScopedManualClock(double startMs) : mClock(std::make_shared<ManualClock>(startMs)) {
    mPrevious = setClock(mClock);
}
// Nested scopes must end in reverse order, or an older clock is put back.
ScopedManualClock::~ScopedManualClock() { setClock(mPrevious); }

}  // namespace runtime
