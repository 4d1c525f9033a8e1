// First use of the talent skill table (1,000 rows): the talent manager's first
// look-up, and the hero skill manager's talent levels of 50 skills read from it.
// Reports CPU time and allocations per call.
#include <benchmark/benchmark.h>

#include <string>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "features/skill/Module/skill/manager/TSkillMgr.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Trace.h"
#include "support/AllocCounter.h"
#include "support/AppFolder.h"

using Module::skill::manager::Talentmanager;
using Module::skill::manager::TSkillMgr;

namespace {

constexpr int kSkills = 50;
// One table row for each pair of skill and level, so changing either constant changes the size of
// the table that is measured.
constexpr int kLevels = 20;  // kSkills × kLevels = 1,000 rows

// The talent skill table, in a throw-away application folder.
struct TalentBundle {
    // As a member, the folder is created before the constructor's body writes into it, and it
    // lasts as long as the bundle.
    benchsupport::AppFolder folder{"velmora_talent_bench"};

    TalentBundle() {
        std::string xml = "<root>";
        int id = 1;
        // Levels are the outer loop, so the rows of one skill lie 50 apart: skill 1001 has id 1 at
        // level 1 and id 51 at level 2. The last row, id 1000, is skill 1050 at level 20.
        for (int level = 1; level <= kLevels; ++level)
            for (int skill = 1; skill <= kSkills; ++skill, ++id)
                xml += "<item id=\"" + std::to_string(id) + "\" skillId=\"" + std::to_string(1000 + skill) +
                       "\" level=\"" + std::to_string(level) + "\" talentPoint=\"" + std::to_string(level) +
                       "\" skillCD=\"" + std::to_string(level % 4) + ".5\" desc=\"level " + std::to_string(level) +
                       " of a talent skill\" turn=\"2\" turn_des=\"two turns\"/>";
        xml += "</root>";
        folder.write(Config::ConfigManager::CONFIG_DATA_PATH + Talentmanager::SKILL_FILE, xml);
    }
};

// Both benchmarks call this, and the library may run each more than once; the static bundle and
// the flag make the setup happen a single time. The folder then stays until the program ends, so
// later runs can still read the table.
void useBundle() {
    static TalentBundle bundle;
    static bool ready = false;
    if (ready) return;
    runtime::setTraceHandler([](const std::string&) {});
    // The static bundle above is built by now, so the folders are asked for after the application
    // folder is in place.
    Config::ConfigManager::RUN_TIME_HOME_DIR = Config::ConfigManager::localStoreFolder();
    Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
    ready = true;
}

// The body gets the state so that it can stop the clock around its own preparation. The allocation
// count spans the whole body, and the counter divides the sum by the iterations.
template <class Body>
void countAllocations(benchmark::State& state, Body&& body) {
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        body(state);
        allocations += benchsupport::allocationCount() - before;
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_FirstTalentSkillLookup(benchmark::State& state) {
    useBundle();
    countAllocations(state, [](benchmark::State& s) {
        s.PauseTiming();
        // The manager and the file loader are both replaced in each iteration, so no look-up can
        // use what these two held from the one before. This happens with the clock stopped.
        Talentmanager::resetInstance();
        GameBase::LoadMgr::FileLoader::resetInstance();
        auto tables = Talentmanager::getInstance();
        s.ResumeTiming();
        // Asks for skill 1050 at level 20, the last row of the table, so the look-up succeeds only
        // if the table was read to its end.
        benchmark::DoNotOptimize(tables->getTalentSkillVobySkillIdAndLv(1000 + kSkills, kLevels));
    });
    Talentmanager::resetInstance();
}
BENCHMARK(BM_FirstTalentSkillLookup)->Unit(benchmark::kMillisecond);

void BM_TalentLevelsOf50Skills(benchmark::State& state) {
    useBundle();
    countAllocations(state, [](benchmark::State& s) {
        s.PauseTiming();
        TSkillMgr::resetInstance();
        GameBase::LoadMgr::FileLoader::resetInstance();
        auto skills = TSkillMgr::getInstance();
        s.ResumeTiming();
        size_t levels = 0;
        // Adding up the sizes gives the fifty results a use, and handing the sum to DoNotOptimize
        // keeps the compiler from dropping the work. With 20 levels for each skill the sum is
        // 1,000.
        for (int skill = 1; skill <= kSkills; ++skill) levels += skills->getSkillsBySkillId(1000 + skill).size();
        benchmark::DoNotOptimize(levels);
    });
    // Drops the manager of the last iteration, so it is not left to whatever runs next.
    TSkillMgr::resetInstance();
}
BENCHMARK(BM_TalentLevelsOf50Skills)->Unit(benchmark::kMillisecond);

}  // namespace
