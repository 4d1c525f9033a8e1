// The codex window's chapter list, asked on every opening, kind change and
// collected-list change: getAllChap over a table of 500 heroes in 50
// chapters with 500 collected configs (half of them in the table). Reports CPU
// time and heap allocations per call.
#include <benchmark/benchmark.h>

#include <string>

#include "core/Config/ConfigManager.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "platform/runtime/lang/Trace.h"
#include "support/AppFolder.h"
#include "support/CountAllocations.h"

using Module::tujian2::manager::Tujian2Mgr;

namespace {

constexpr int kChapters = 50;
constexpr int kPerChapter = 10;
constexpr int kCollected = 500;

void useTable() {
    static bool ready = false;
    if (ready) return;
    static benchsupport::AppFolder folder("velmora-bench-codex");
    static const char* const kKinds[] = {"att", "def", "hp", "crit"};
    std::string rows = "<data>";
    for (int chapter = 1; chapter <= kChapters; ++chapter)
        for (int n = 1; n <= kPerChapter; ++n) {
            const int cfg = chapter * 100 + n;
            rows += "<item id=\"" + std::to_string(chapter) + "\" sort=\"" + std::to_string(n) + "\" cfg=\"" +
                    std::to_string(cfg) + "\" is_show=\"1\" name=\"Chapter\" attri=\"" + kKinds[n % 4] + "\"/>";
        }
    rows += "</data>";
    folder.write(Config::ConfigManager::CONFIG_DATA_PATH + Tujian2Mgr::CFG_FILE, rows);
    runtime::setTraceHandler([](const std::string&) {});
    auto& model = *Tujian2Mgr::getInstance();
    model._hasArr.clear();
    // Every other hero of the table, then configs the table does not hold.
    for (int i = 0; i < kCollected; ++i)
        model._hasArr.push_back(i < kCollected / 2 ? (1 + i / 5) * 100 + 1 + (i % 5) * 2 : 90000 + i);
    model.getFirst(Tujian2Mgr::KIND_ALL);
    ready = true;
}

void BM_ChapterList(benchmark::State& state) {
    useTable();
    auto& model = *Tujian2Mgr::getInstance();
    const auto kind = static_cast<int32_t>(state.range(0));
    size_t chapters = 0;
    benchsupport::countAllocations(state, [&](benchmark::State&) {
        auto list = model.getAllChap(kind);
        chapters = list.size();
        benchmark::DoNotOptimize(list);
    });
    state.counters["chapters"] = static_cast<double>(chapters);
}
BENCHMARK(BM_ChapterList)->Arg(Tujian2Mgr::KIND_ALL)->Arg(Tujian2Mgr::KIND_ATT)->Unit(benchmark::kMicrosecond);

}  // namespace
