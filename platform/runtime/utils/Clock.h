#pragma once
// The one clock every timer, tween and frame reads. Real time by default; tests
// install a ManualClock and step it, so no test sleeps.
#include <cstdint>
#include <memory>

namespace runtime {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary fixed start, with sub-millisecond precision.
    virtual double nowMs() const = 0;
};

class SteadyClock : public Clock {
public:
    SteadyClock();
    double nowMs() const override;

private:
    int64_t mStartNs;
};

class ManualClock : public Clock {
public:
    explicit ManualClock(double startMs = 0) : mNow(startMs) {}
    double nowMs() const override { return mNow; }
    void advance(double ms) { mNow += ms; }
    void set(double ms) { mNow = ms; }

private:
    double mNow;
};

// The installed clock (a SteadyClock until one is set).
Clock& clock();
// Installs a clock; returns the previous one. nullptr restores the steady clock.
std::shared_ptr<Clock> setClock(std::shared_ptr<Clock> c);

// The runtime's getTimer(): whole milliseconds since the process started.
int32_t getTimer();

// Installs a ManualClock for the lifetime of the guard (tests).
class ScopedManualClock {
public:
    explicit ScopedManualClock(double startMs = 0);
    ~ScopedManualClock();
    ManualClock& operator*() { return *mClock; }
    ManualClock* operator->() { return mClock.get(); }

private:
    std::shared_ptr<ManualClock> mClock;
    std::shared_ptr<Clock> mPrevious;
};

}  // namespace runtime
