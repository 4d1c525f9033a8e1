// The bond queries a pick in the line-up screens runs against the store in the
// bond world (500 owned heroes, 200 bond rows, ten heroes in the line-ups).
// Reports CPU time and allocations per call.
#include <benchmark/benchmark.h>

#include "bench/features/hero/support/BondWorld.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "support/AllocCounter.h"

using Module::YingLingNew::Start::model::YLStartManager;

namespace {

template <class Query>
void run(benchmark::State& state, Query&& query) {
    auto& store = herobench::bondWorld();
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        benchmark::DoNotOptimize(query(store));
        allocations += benchsupport::allocationCount() - before;
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_CurrentCombo(benchmark::State& state) {
    run(state, [](YLStartManager& store) { return store.getCurrentCombo().size(); });
}
BENCHMARK(BM_CurrentCombo);

void BM_ComboInfo(benchmark::State& state) {
    run(state, [](YLStartManager& store) { return store.get_combo_info().size(); });
}
BENCHMARK(BM_ComboInfo);

void BM_CheckChuZhan(benchmark::State& state) {
    run(state, [](YLStartManager& store) { return store.checkChuZhan(501); });
}
BENCHMARK(BM_CheckChuZhan);

void BM_ComboArrOfAHero(benchmark::State& state) {
    run(state, [](YLStartManager& store) { return store.getComboArr(501).size(); });
}
BENCHMARK(BM_ComboArrOfAHero);

// What the bonds window recomputes on one "merc_info_change".
void BM_BondsWindowRefresh(benchmark::State& state) {
    run(state, [](YLStartManager& store) {
        return store.getCurrentCombo().size() + store.get_combo_info().size() + store.checkChuZhan(501);
    });
}
BENCHMARK(BM_BondsWindowRefresh);

}  // namespace
