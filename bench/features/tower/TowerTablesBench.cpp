// The tower modes' tables read at the sizes of a full game: a 300-floor
// "emblem_copy.xml" (the emblem tower's first floor look-up), a 2,000-row
// "yl_dian_randomMonsters.xml" (the hero hall's first enemy look-up) and a
// 200-stage "copy_gem.xml" (the gem tower's read to "CFG_PARSE_COMPLETE").
// Reports CPU time and allocations per read.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AppFolder.h"
#include "core/Config/ConfigManager.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyMgr.h"
#include "features/tower/Module/huizhangcopy/model/YingLingDianMgr.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/XMLEventDefine.h"
#include "services/common/Singleton/Singleton.h"
#include "support/AllocCounter.h"

namespace towerbench {

using Module::gemcopy::model::GemCopyMgr;
using Module::huizhangcopy::model::HZCopyMgr;
using Module::huizhangcopy::model::YingLingDianMgr;

// Puts the three tables into the app folder before anything is timed. Each look-up below asks for
// the last row of its table, so changing a row count here also means changing the matching key
// there.
void writeTables(const benchsupport::AppFolder& app) {
    auto table = [&](const char* file, const std::string& rows) {
        app.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
    };
    std::string floors;
    for (int id = 1; id <= 300; ++id) {
        // Ids run through groups of ten: floor 11 gives big 2 and second 1, floor 300 gives big 30
        // and second 10. The resetId below is the first floor of the same group, 291 for floor
        // 300, and floors 6 to 10 of a group are marked as boss floors.
        const int big = (id - 1) / 10 + 1, second = (id - 1) % 10 + 1;
        floors += "<item id=\"" + std::to_string(id) + "\" bigLev=\"" + std::to_string(big) + "\" secondLev=\"" +
                  std::to_string(second) + "\" name=\"Floor " + std::to_string(id) + "\" integral=\"" +
                  std::to_string(id * 10) + "\" dropId=\"" + std::to_string(1000 + id) +
                  "\" dropDes=\"Emblem points and gold\" scendId=\"" + std::to_string(20000 + id) +
                  "\" resetCost=\"50\" resetId=\"" + std::to_string((big - 1) * 10 + 1) + "\" boss=\"" +
                  (second >= 6 ? "1" : "0") + "\"/>";
    }
    table(HZCopyMgr::COPY_FILE, floors);
    std::string monsters;
    // Twenty rows in a row share one id, so 2,000 rows make ids 1 to 100, while monsterModelId
    // differs on every row. The last row, 1999, has id 100 and model 6999.
    for (int row = 0; row < 2000; ++row)
        monsters += "<item id=\"" + std::to_string(row / 20 + 1) + "\" typeId=\"" + std::to_string(row / 20 + 1) +
                    "\" typeName=\"Beasts\" monsterName=\"Wolf\" monsterModelId=\"" + std::to_string(5000 + row) +
                    "\" weight=\"10\" attrType=\"atk\" ylAttrValue=\"0.05\" friendAttrValue=\"0.29\" mapId=\"3\" "
                    "zhuanzhi=\"" +
                    std::to_string(row % 4) + "\"/>";
    table(YingLingDianMgr::RANDOM_MONSTERS_FILE, monsters);
    std::string stages;
    for (int id = 1; id <= 200; ++id)
        stages += "<item id=\"" + std::to_string(id) + "\" bigbout=\"" + std::to_string((id - 1) / 10 + 1) +
                  "\" smallbout=\"" + std::to_string((id - 1) % 10 + 1) +
                  "\" description=\"Stage\" bossId=\"301\" bossSkill=\"Strikes twice\" "
                  "awarddes=\"#0xFFCC00#Gems x2\" resetCost=\"40\" onceMerc=\"1\" mercNum=\"3\" mapId=\"7\" "
                  "resetId=\"1\"/>";
    table(GemCopyMgr::CFG_FILE, stages);
}

// Runs one read per iteration and counts its allocations. The callable must drop its own manager
// first, or later iterations would find the table already loaded; that reset is therefore part of
// both the time and the count.
template <class Read>
void measure(benchmark::State& state, Read&& read) {
    benchsupport::AppFolder app{"velmora_tower_tables_bench"};
    writeTables(app);
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        // SkipWithError does not leave the loop by itself, hence the break. A failed read adds
        // nothing to the allocation total.
        if (!read()) {
            state.SkipWithError("the table was not read");
            break;
        }
        allocations += benchsupport::allocationCount() - before;
    }
    state.counters["allocs/read"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    // Ends the singletons while the app folder is still in scope, and leaves none of them to the
    // next benchmark.
    common::SingletonRegistry::endAll();
}

void BM_EmblemTower300Floors(benchmark::State& state) {
    measure(state, [] {
        HZCopyMgr::resetInstance();
        return HZCopyMgr::getInstance()->getHzCopyVo(300) != nullptr;
    });
}
BENCHMARK(BM_EmblemTower300Floors)->Unit(benchmark::kMillisecond);

void BM_HeroHall2000Enemies(benchmark::State& state) {
    measure(state, [] {
        YingLingDianMgr::resetInstance();
        return YingLingDianMgr::getInstance()->getYLDRandomMonsterByIdAndModelId(100, 6999) != nullptr;
    });
}
BENCHMARK(BM_HeroHall2000Enemies)->Unit(benchmark::kMillisecond);

void BM_GemTower200Stages(benchmark::State& state) {
    measure(state, [] {
        GemCopyMgr::resetInstance();
        auto gem = GemCopyMgr::getInstance();
        gem->parseXml();
        // The read finishes through the event loop, so it has to be pumped here. The turn limit
        // keeps a read that never completes from hanging the benchmark. The second check of
        // reading() skips the wait when runPending has just finished the job.
        for (int turn = 0; turn < 10000 && gem->reading(); ++turn) {
            runtime::EventLoop::instance().runPending();
            if (gem->reading()) runtime::EventLoop::instance().waitForPost(1);
        }
        // Big bout 20 and small bout 10 are stage 200, the last one written.
        return gem->getGemCopyVo(20, 10) != nullptr;
    });
}
BENCHMARK(BM_GemTower200Stages)->Unit(benchmark::kMillisecond);

}  // namespace towerbench
