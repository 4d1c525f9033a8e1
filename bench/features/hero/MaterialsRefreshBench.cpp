// What the decomposition page and the bag's tabs recompute on one
// "merc_info_change" or "item_change", over the bond world's 500 heroes and a
// fragment table of 1,000 rows, every one owned: the filtered and sorted hero
// list, the select-all picks, the pick count and prune, and the fragment lines
// in list order. Reports CPU time and allocations per refresh (the pages' cells
// are the list's, made only near the visible area).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/features/hero/support/BondWorld.h"
#include "core/Config/ConfigManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoRules.h"
#include "platform/runtime/filesystem/File.h"
#include "support/AllocCounter.h"

using Module::YingLingNew::YLCailiao::Manager::ChipCount;
using Module::YingLingNew::YLCailiao::Manager::YLCailiaoMgr;
using Module::YingLingNew::YLCailiao::Manager::YLCailiaoRules;

namespace {

constexpr int kStacks = 1000;

void materialsWorld() {
    herobench::bondWorld();
    static const bool written = [] {
        const auto data = std::filesystem::path(runtime::File::applicationDirectory().nativePath()) /
                          Config::ConfigManager::CONFIG_DATA_PATH;
        std::ofstream(data / YLCailiaoMgr::DECOMPOSE_TABLE)
            << R"(<root><item id="3" des="three"/><item id="5" des="five"/></root>)";
        // Family 100's first definition is a breakthrough material.
        std::ofstream(data / Module::YingLingNew::Start::model::YLStartManager::TUPO_FILE)
            << R"(<root><item id="3" defaultLvLimit="10" lvLimit="20" lvGrap="5" num="1" tpId="1001"/></root>)";
        std::ofstream chips(data / YLCailiaoMgr::CHIP_TABLE);
        chips << "<root>";
        for (int i = 0; i < kStacks; ++i)
            chips << "<item id=\"" << 20000 + i << "\" merc_id=\"" << (1 + i % herobench::kFamilies) * 10 + 1
                  << "\" des=\"shard\"/>";
        chips << "</root>";
        return true;
    }();
    (void)written;
    // Half the heroes at level 1 and picked, so the prune and count walk them.
    auto& picks = YLCailiaoMgr::getInstance()->_DecomposeArr;
    if (picks.empty())
        for (auto& [id, merc] : Module::YingLingNew::Start::model::YLStartManager::getInstance()->baseMercDic())
            if (id % 2 == 0) picks.push_back(static_cast<int32_t>(id));
}

void BM_DecomposeRefresh(benchmark::State& state) {
    materialsWorld();
    auto& picks = YLCailiaoMgr::getInstance()->_DecomposeArr;
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        auto list = YLCailiaoRules::decomposeList(1);
        auto kept = YLCailiaoRules::pruneLocked(picks);
        benchmark::DoNotOptimize(YLCailiaoRules::selectAllIds(list).size() + YLCailiaoRules::pickCount(kept));
        allocations += benchsupport::allocationCount() - before;
    }
    state.counters["allocs/refresh"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["heroes"] = static_cast<double>(YLCailiaoRules::decomposeList(1).size());
}
BENCHMARK(BM_DecomposeRefresh);

void BM_FragmentRefresh(benchmark::State& state) {
    materialsWorld();
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        auto lines = YLCailiaoRules::sortedChips(
            YLCailiaoRules::ownedChips([](int32_t item) { return ChipCount{item % 30, 10}; }));
        benchmark::DoNotOptimize(lines.size());
        allocations += benchsupport::allocationCount() - before;
    }
    state.counters["allocs/refresh"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FragmentRefresh);

}  // namespace
