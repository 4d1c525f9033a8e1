#pragma once
// Runs a benchmark's body and reports the heap allocations per call.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/AllocCounter.h"

namespace benchsupport {

// Runs `body(state)` for each iteration and reports the allocations per call.
template <class Body>
void countAllocations(benchmark::State& state, Body&& body) {
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = allocationCount();
        body(state);
        allocations += allocationCount() - before;
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

}  // namespace benchsupport
