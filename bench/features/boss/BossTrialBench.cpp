// The boss trial's table and list at the size of a long-running game: 500
// bosses read from their table, and 500 open bosses gathered and put in the
// screen's order. Reports CPU time and allocations per pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "features/boss/Module/bosstest/model/BossConstVo.h"
#include "features/boss/Module/bosstest/model/BossProxy.h"
#include "features/boss/Module/bosstest/view/BossView.h"
#include "services/common/Singleton/Singleton.h"
#include "support/AllocCounter.h"

namespace bossbench {

using Module::bosstest::model::BossConstVo;
using Module::bosstest::model::BossProxy;

constexpr int kBosses = 500;

// Builds the XML text that both benchmarks parse. Icons, levels and maps are derived from the id:
// boss 500 gets icon boss8, level 101 and map 105. Ids descend, so the rows do not arrive already
// in ascending order.
std::string table() {
    std::string rows;
    for (int id = kBosses; id >= 1; --id)  // written highest id first
        rows += "<boss id=\"" + std::to_string(id) + "\" bossId=\"b" + std::to_string(id) + "\" bossIconId=\"boss" +
                std::to_string(id % 12) + "\" bossLevel=\"" + std::to_string(id / 5 + 1) + "\" mapId=\"" +
                std::to_string(100 + id % 9) +
                "\" goodsId1=\"1001\" goodsId2=\"1003\" goodsId3=\"5001\" goodsId4=\"0\"/>";
    return "<root>" + rows + "</root>";
}

void BM_TableRead(benchmark::State& state) {
    pugi::xml_document doc;
    if (!doc.load_string(table().c_str())) state.SkipWithError("the table is not XML");
    auto proxy = BossProxy::instance();
    uint64_t allocations = 0;
    for (auto _ : state) {
        // Each pass has to fill an empty table; otherwise later passes would meet the rows of the
        // earlier ones. Clearing is part of the measured time but not of the allocation count.
        proxy->bossConst.clear();
        const uint64_t before = benchsupport::allocationCount();
        proxy->parseConfigXml(doc);
        allocations += benchsupport::allocationCount() - before;
    }
    if (proxy->bossConst.size() != kBosses) state.SkipWithError("the table was not read whole");
    state.counters["allocs/read"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    // The proxy is a shared singleton, so it is ended here to keep this benchmark's rows out of
    // the next one.
    common::SingletonRegistry::endAll();
}
BENCHMARK(BM_TableRead)->Unit(benchmark::kMicrosecond);

void BM_OpenBossesInScreenOrder(benchmark::State& state) {
    pugi::xml_document doc;
    if (!doc.load_string(table().c_str())) state.SkipWithError("the table is not XML");
    auto proxy = BossProxy::instance();
    // The table is read once up front; only gathering and sorting are measured.
    proxy->parseConfigXml(doc);
    // Ids 501 to 520 are open but have no table row, so the pass also covers lookups that find
    // nothing.
    for (int id = 1; id <= kBosses + 20; ++id) proxy->list[id] = id;  // 20 open without a row
    uint64_t allocations = 0;
    size_t shown = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        // The vector is created inside the counted span, so its growth belongs to the cost of a
        // pass.
        std::vector<std::shared_ptr<BossConstVo>> records;
        const auto ids = proxy->getList();
        // The ids are walked from the back, so the records reach the sort in the reverse of
        // getList's order.
        for (auto it = ids.rbegin(); it != ids.rend(); ++it) records.push_back(proxy->getBossConstVo(*it));
        shown = Module::bosstest::view::BossView::sorted(std::move(records)).size();
        allocations += benchsupport::allocationCount() - before;
    }
    // Of the 520 open ids exactly 500 must remain; the twenty without a row have to drop out by
    // the time the list is sorted.
    if (shown != kBosses) state.SkipWithError("the list lost or kept a boss it should not");
    state.counters["allocs/pass"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    common::SingletonRegistry::endAll();
}
BENCHMARK(BM_OpenBossesInScreenOrder)->Unit(benchmark::kMicrosecond);

}  // namespace bossbench
