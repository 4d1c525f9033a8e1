// Turns of the main loop with what a game keeps running every frame: a repeating
// timer that re-arms itself and a one-shot callback set each turn; allocations per
// turn (the goal is none once warm).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/utils/Timer.h"
#include "support/AllocCounter.h"

namespace {

void BM_LoopTurnWithTimers(benchmark::State& state) {
    runtime::ScopedManualClock clock;
    runtime::EventLoop& loop = runtime::EventLoop::instance();
    auto timer = std::make_shared<runtime::Timer>(33);
    int64_t ticks = 0, calls = 0;
    timer->addEventListener("timer", runtime::Listener([&ticks](runtime::Event*) { ++ticks; }));
    timer->start();
    auto turn = [&] {
        loop.setTimeout([&calls] { ++calls; }, 10);
        clock->advance(33);
        loop.runPending();
    };
    for (int i = 0; i < 5; ++i) turn();
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) turn();
    state.counters["allocs/turn"] =
        double(benchsupport::allocationCount() - before) / double(state.iterations() ? state.iterations() : 1);
    benchmark::DoNotOptimize(ticks + calls);
    timer->stop();
    loop.reset();
}
BENCHMARK(BM_LoopTurnWithTimers);

}  // namespace
