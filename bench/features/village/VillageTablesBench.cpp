// The village's first look-up: all eight tables read and indexed, at the sizes
// of a full game (600 building rows over 40 types, 200 combo rows, 30 mines with
// their monsters, two price tables). Reports CPU time and allocations per load.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AppFolder.h"
#include "core/Config/ConfigManager.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "services/common/Singleton/Singleton.h"
#include "support/AllocCounter.h"

namespace villagebench {

using Module::village::manager::VillageMgr;

// Writes all the files the first look-up needs, with rows that refer to each other by id. Both the
// look-up in the loop and the check after it depend on the building ids made here.
void writeTables(const benchsupport::AppFolder& app) {
    auto table = [&](const char* file, const std::string& rows) {
        app.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
    };
    std::string build;
    for (int type = 1; type <= 40; ++type)
        for (int lv = 15; lv >= 1; --lv) {  // written highest level first
            // The level takes the last two digits, so ids stay unique while levels are below 100:
            // type 1 level 1 is 101, type 40 level 15 is 4015. Each next_id points one level up,
            // 101 to 102, and is 0 at level 15.
            const int id = type * 100 + lv;
            build += "<item id=\"" + std::to_string(id) + "\" name=\"Building " + std::to_string(type) + "\" type=\"" +
                     std::to_string(type) + "\" level=\"" + std::to_string(lv) + "\" next_id=\"" +
                     std::to_string(lv == 15 ? 0 : id + 1) +
                     "\" need_wood=\"850\" get_wood=\"100\" build_time=\"3600\" icon=\"3\" max_num=\"2\" "
                     "des=\"A building of the village\" pros=\"10\" pros_need=\"20\" main_lv_need=\"3\" land=\"1\" "
                     "quality=\"2\" value=\"" +
                     std::to_string(lv) + "\" valDes=\"Wood +5%\"/>";
        }
    table(VillageMgr::BUILD_FILE, build);
    std::string combo;
    // The remainders keep both numbers within types 1 to 40 and never equal, as they lie seven
    // apart around the circle. Combo 40 at level 5 wraps to [1,5,8,5].
    for (int id = 1; id <= 40; ++id)
        for (int lv = 5; lv >= 1; --lv)
            combo += "<item id=\"" + std::to_string(id) + "\" lv=\"" + std::to_string(lv) + "\" builds=\"[" +
                     std::to_string(id % 40 + 1) + "," + std::to_string(lv) + "," + std::to_string((id + 7) % 40 + 1) +
                     "," + std::to_string(lv) + "]\" des=\"Together\" title=\"Pair\" valDes=\"+1\" quality=\"3\"/>";
    table(VillageMgr::COMBO_FILE, combo);
    std::string dun, mon, cd;
    for (int id = 1; id <= 30; ++id) {
        dun += "<item id=\"" + std::to_string(id) +
               "\" name=\"Mine\" totStep=\"10\" wood=\"500\" icon=\"2\" "
               "items=\"[1001,1002,1003]\" quality=\"1\"/>";
        // Positions 1, 3, 5, 7 and 9 give each mine five monster rows, 150 in all.
        for (int pos = 1; pos <= 9; pos += 2)
            mon += "<item id=\"" + std::to_string(id) + "\" pos=\"" + std::to_string(pos) + "\" icon=\"7\"/>";
    }
    // Ids fall from 1500 to 30 in steps of 30, with costs from 500 to 10. The same rows serve both
    // price tables.
    for (int t = 50; t >= 1; --t)
        cd += "<item id=\"" + std::to_string(t * 30) + "\" cost=\"" + std::to_string(t * 10) + "\" rate=\"2\"/>";
    table(VillageMgr::DUN_FILE, dun);
    table(VillageMgr::DUN_MON_FILE, mon);
    table(VillageMgr::CD_FILE, cd);
    table(VillageMgr::DUN_CD_FILE, cd);
    std::string role, tool;
    for (int star = 1; star <= 6; ++star)
        role += "<item id=\"" + std::to_string(star) + "\" jy=\"" + std::to_string(star * 2) + "\" not_jy=\"1\"/>";
    for (int id = 501; id <= 510; ++id)
        tool +=
            "<item id=\"" + std::to_string(id) + "\" type=\"1\" rate=\"20\" time=\"60\" canBuy=\"1\" price=\"30\"/>";
    table(VillageMgr::ROLE_FILE, role);
    table(VillageMgr::TOOL_FILE, tool);
}

void BM_FirstLookUpLoadsTheEightTables(benchmark::State& state) {
    benchsupport::AppFolder app{"velmora_village_tables_bench"};
    writeTables(app);
    uint64_t allocations = 0;
    for (auto _ : state) {
        // A fresh manager each time makes the next look-up load everything again. The reset is
        // inside the timed loop but before the counter is read, so it adds to the time and not to
        // the allocations.
        VillageMgr::resetInstance();
        const uint64_t before = benchsupport::allocationCount();
        benchmark::DoNotOptimize(VillageMgr::getInstance()->getBuildCfg(101));
        allocations += benchsupport::allocationCount() - before;
    }
    // The loop ignores its look-up's result, so this check on the last iteration's manager is what
    // catches an unread table. It asks for type 40 at level 15, which is present only if the rows
    // reached the last type.
    if (!VillageMgr::getInstance()->getBuildCfg(4015)) state.SkipWithError("the building table was not read");
    state.counters["allocs/load"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    // Comes after the check, which still needs the manager, and before the app folder goes out of
    // scope.
    common::SingletonRegistry::endAll();
}
BENCHMARK(BM_FirstLookUpLoadsTheEightTables)->Unit(benchmark::kMillisecond);

}  // namespace villagebench
