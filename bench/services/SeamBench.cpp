// Asking a seam: a provided answer, and a question nobody answers (logged once,
// then asked every frame, say), with the allocations per ask.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/AllocCounter.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Seams/Seam.h"

namespace {

struct FrameAsks {
    static constexpr const char* NAME = "FrameAsks";
    virtual ~FrameAsks() = default;
    virtual int step(int frame) {
        common::Seams::unanswered(NAME, "step");
        return 0;
    }
};

struct Frames : FrameAsks {
    int step(int frame) override { return frame + 1; }
};

void askMany(benchmark::State& state) {
    int frame = 0;
    common::Seams::Seam<FrameAsks>::ask().step(frame);  // the one log line, before counting
    const uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(frame = common::Seams::Seam<FrameAsks>::ask().step(frame));
    state.counters["allocs/ask"] = benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - before) /
                                                      static_cast<double>(state.iterations()));
}

void BM_AskProvided(benchmark::State& state) {
    common::Seams::ScopedProvider<FrameAsks> frames(std::make_shared<Frames>());
    askMany(state);
}
BENCHMARK(BM_AskProvided);

void BM_AskUnanswered(benchmark::State& state) {
    auto trace = runtime::setTraceHandler([](const std::string&) {});
    common::Seams::Seam<FrameAsks>::withdraw();
    askMany(state);
    runtime::setTraceHandler(trace);
}
BENCHMARK(BM_AskUnanswered);

}  // namespace
