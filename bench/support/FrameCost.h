#pragma once
// What a held screen's frames cost: heap allocations per frame and the median
// and 99th percentile time of a frame, reported as counters. The time is the
// wall time by default; `THREAD_CPU` takes the calling thread's CPU time, which
// a loaded machine's preemption leaves out (on the recording context, which
// draws nothing, that is the whole frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <time.h>
#include <vector>

#include "support/AllocCounter.h"

namespace benchsupport {

class FrameCost {
public:
    enum Clock { WALL, THREAD_CPU };
    explicit FrameCost(Clock clock = WALL) : mClock(clock) { mMicros.reserve(1 << 14); }
    // Runs one frame, counting what it allocates and how long it takes.
    template <class Frame>
    void measure(Frame&& frame) {
        const double start = nowUs();
        const uint64_t before = allocationCount();
        frame();
        mAllocations += allocationCount() - before;
        const double us = nowUs() - start;
        if (mMicros.size() < mMicros.capacity()) mMicros.push_back(us);
        ++mFrames;
    }
    // `prefix` names the counters of a second cost of the same run (its steady part).
    void report(benchmark::State& state, const std::string& prefix = "") {
        state.counters[prefix + "allocs/frame"] =
            mFrames ? static_cast<double>(mAllocations) / static_cast<double>(mFrames) : 0;
        if (mMicros.empty()) return;
        state.counters[prefix + "median us/frame"] = percentile(0.5);
        state.counters[prefix + "p99 us/frame"] = percentile(0.99);
    }
    // The frame time below which the share `p` of the frames lie (nearest rank).
    double percentile(double p) {
        if (mMicros.empty()) return 0;
        const auto n = static_cast<double>(mMicros.size());
        auto rank = static_cast<size_t>(std::ceil(p * n));
        rank = std::clamp<size_t>(rank, 1, mMicros.size()) - 1;
        std::nth_element(mMicros.begin(), mMicros.begin() + static_cast<std::ptrdiff_t>(rank), mMicros.end());
        return mMicros[rank];
    }

private:
    double nowUs() const {
        if (mClock == THREAD_CPU) {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
        }
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    Clock mClock;
    std::vector<double> mMicros;
    uint64_t mAllocations = 0;
    uint64_t mFrames = 0;
};

}  // namespace benchsupport
