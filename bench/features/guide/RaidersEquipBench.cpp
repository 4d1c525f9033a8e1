// The equipment help page's list build, run on every opening, drop-down choice
// and bag change: the kind filter and the artefacts-first order over 2,000
// equipment definitions with 50 artefacts. Reports CPU time and heap
// allocations per call; the order is checked once against a reference sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "features/guide/Module/raiders/raidersEquip/RaidersEquipView.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "platform/runtime/lang/Trace.h"
#include "support/AppFolder.h"
#include "support/CountAllocations.h"

using Module::Item::Record::ItemCfg;
using Module::raiders::raidersEquip::RaidersEquipView;

namespace {

constexpr int kDefinitions = 2000;
// Artefact ids run from 10000 to 10000 + 49 * 37 = 11813, inside the definitions' 10000 to 11999,
// so each one matches a definition. With fewer definitions or a wider step, some would match
// nothing.
constexpr int kArtefacts = 50;

struct World {
    std::vector<std::shared_ptr<ItemCfg>> definitions;
    std::vector<int32_t> artefacts;
};

const World& world() {
    // Built on the first call and shared by every later run, so the check and the timed calls read
    // the same data.
    static const World w = [] {
        World out;
        for (int i = 0; i < kDefinitions; ++i) {
            auto item = std::make_shared<ItemCfg>();
            item->id = 10000 + i;
            item->level = 100 + (i * 7) % 41;
            item->career = (i * 3) % 7;  // 6 is a career the order does not list
            item->type_2 = 1 + (i * 5) % 4;
            item->att = (i * 13) % 97;
            item->def = (i * 17) % 89;
            item->hp = (i * 19) % 401;
            // Every tenth definition is hidden: 1,800 of the 2,000 can be listed, and 45 of the 50
            // artefacts.
            item->show_tujian = i % 10 == 0 ? 0 : 1;
            out.definitions.push_back(item);
        }
        for (int i = 0; i < kArtefacts; ++i) out.artefacts.push_back(10000 + i * 37);
        return out;
    }();
    return w;
}

// The order written out once as a key per definition.
std::vector<int32_t> reference(int32_t kind) {
    const auto& w = world();
    const std::unordered_set<int32_t> artefacts(w.artefacts.begin(), w.artefacts.end());
    const std::array<int32_t, 6> careers{2, 3, 5, 1, 4, 0};
    auto pos = [&careers](int32_t career) {
        const auto at = std::find(careers.begin(), careers.end(), career);
        // A career missing from the list gets -1 and so sorts before career 2, which has position
        // 0.
        return at == careers.end() ? -1 : static_cast<int32_t>(at - careers.begin());
    };
    auto key = [&](const ItemCfg& c) {
        const int32_t stat = c.type_2 == 1 ? c.att : c.type_2 == 2 ? c.def : c.hp;
        // Tuples compare left to right, and negated fields sort high to low. Artefact 10037 at
        // level 113 starts (0, -113) and precedes an ordinary level 140 item, (1, -140).
        return std::make_tuple(artefacts.count(c.id) ? 0 : 1, -c.level, pos(c.career), c.type_2, -stat);
    };
    std::vector<std::shared_ptr<ItemCfg>> kept;
    for (const auto& c : w.definitions)
        if ((kind == 0 || c->type_2 == kind) && c->show_tujian > 0) kept.push_back(c);
    // Level, career and type repeat together only every 41 * 7 * 4 = 1148 definitions, and the
    // stat differs then. No two keys tie, so exactly one order is right.
    std::stable_sort(kept.begin(), kept.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
    std::vector<int32_t> ids;
    for (const auto& c : kept) ids.push_back(c->id);
    return ids;
}

void BM_EquipHelpOrder(benchmark::State& state) {
    static benchsupport::AppFolder folder("velmora-bench-raiders");
    runtime::setTraceHandler([](const std::string&) {});
    RaidersEquipView view;
    const auto kind = static_cast<int32_t>(state.range(0));
    const auto& w = world();
    std::vector<int32_t> got;
    for (const auto& c : view.order(w.definitions, kind, w.artefacts)) got.push_back(c->id);
    // Checked before timing starts, so a wrong order gives an error instead of a figure.
    if (got != reference(kind)) {
        state.SkipWithError("the order differs from the reference");
        return;
    }
    size_t rows = 0;
    benchsupport::countAllocations(state, [&](benchmark::State&) {
        auto list = view.order(w.definitions, kind, w.artefacts);
        rows = list.size();
        benchmark::DoNotOptimize(list);
    });
    // 1,800 rows for kind 0, which keeps all types, and 400 for kind 1.
    state.counters["rows"] = static_cast<double>(rows);
    view.dispose();
}
BENCHMARK(BM_EquipHelpOrder)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
