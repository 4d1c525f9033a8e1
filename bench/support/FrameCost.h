#pragma once
// What a held screen's frames cost: heap allocations per frame and the median
// and 99th percentile CPU time of a frame (the game thread's share: the
// recording context draws nothing), reported as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/AllocCounter.h"

namespace benchsupport {

class FrameCost {
public:
    FrameCost() { mMicros.reserve(1 << 14); }
    // Runs one frame, counting what it allocates and how long it takes.
    template <class Frame>
    void measure(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        const uint64_t before = allocationCount();
        frame();
        mAllocations += allocationCount() - before;
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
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
    std::vector<double> mMicros;
    uint64_t mAllocations = 0;
    uint64_t mFrames = 0;
};

}  // namespace benchsupport
