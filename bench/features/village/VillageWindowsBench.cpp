// A frame with the village main window open (the grid page's step every
// frame with its highlight cycle and connector, the pages' refresh every
// 30th), one with the expedition hero choice open (its mine display every 30th
// frame, a running expedition counting down), and one with the building choice
// open, all built from the sample bundle's layouts and tables on the recording
// engine. Each runs 1,000 frames; reports CPU time and allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/VillageBuildSelectView.h"
#include "features/village/Module/village/view/VillageBuildView.h"
#include "features/village/Module/village/view/VillageDunChooseView.h"
#include "features/village/Module/village/view/VillageMainView.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "services/common/Singleton/Singleton.h"
#include "support/AllocCounter.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace villagewindowsbench {

namespace msg = Socket::villageCmd;
using Module::village::manager::VillageMgr;

constexpr int kFrames = 1000;
constexpr double kNow = 1'700'000'000;

// The sample village: the town hall, a farm being upgraded and a sawmill above
// it, the two making a combo; two
// mines, one with two heroes out for longer than the run, one with awards.
void fillVillage() {
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(kNow * 1000);
    msg::SCMD5020 builds;
    builds.a_list.clear();
    const int32_t rows[][4] = {{1, 2, 5, 0}, {2, 21, 4, 7200}, {3, 31, 1, 0}};
    for (const auto& [id, cfg, pos, busy] : rows) {
        auto b = std::make_shared<msg::SCMD5020Info>();
        b->a_id = id;
        b->b_cfg = Socket::Int16(cfg);
        b->c_pos = Socket::Int8(pos);
        b->d_state = Socket::Int8(1);
        b->e_new = Socket::Int8(0);
        b->g_finish_time = busy ? static_cast<int32_t>(kNow) + busy : 0;
        builds.a_list.push_back(b);
    }
    auto& village = *VillageMgr::getInstance();
    village.setBuildInfo(builds);
    msg::SCMD5000 mines;
    mines.a_dun_list.clear();
    for (int32_t id : {1, 2}) {
        auto m = std::make_shared<msg::SCMD5000Info>();
        m->a_id = Socket::Int16(id);
        m->c_end_time = id == 1 ? static_cast<int32_t>(kNow) + 7200 : static_cast<int32_t>(kNow) - 60;
        m->e_roles.clear();
        if (id == 1)
            for (int16_t hero : {101, 201}) {
                auto r = std::make_shared<msg::SCMD5000Role>();
                r->a_id = Socket::Int16(hero);
                m->e_roles.push_back(r);
            }
        m->f_award_num = id == 2 ? 2 : 0;
        mines.a_dun_list.push_back(m);
    }
    village.setDunInfo(mines);
    village._miner_num = 3;
    village._curCanBuild = 2;
    village._curDun = 1;
}

// One whole highlight cycle of the grid page and a refresh: every lit slot's loop
// made once and the render batches grown to what the page shows.
int highlightCycle() {
    return (static_cast<int>(VillageMgr::getInstance()->_curCombos.size()) + 1) *
               (Module::village::view::VillageBuildView::STEP_FRAMES + 1) +
           Module::village::view::VillageMainView::REFRESH_FRAMES;
}

int twoSeconds() { return 60; }

// warmFrames: the frames before the measured ones, once the window is built.
template <class Window>
void framesWithWindowOpen(benchmark::State& state, int (*warmFrames)() = twoSeconds) {
    benchsupport::AppFolder user{"velmora_village_windows_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    fillVillage();
    auto window = std::make_shared<Window>();
    window->setIsPop(true);
    using GameBase::WindowMgr::view::PopContainer;
    if (!stage.framesUntil([&] { return window->skin() && window->isPop() && !PopContainer::lock(); })) {
        state.SkipWithError("the window was not built");
        return;
    }
    for (int i = 0, n = warmFrames(); i < n; ++i) stage.frame();
    if (!window->stage()) {
        state.SkipWithError("the window is not on the stage");
        return;
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        stage.frame();
        allocations += benchsupport::allocationCount() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    window->setIsPop(false);
    for (int i = 0; i < 60; ++i) stage.frame();
    window->dispose();
    ::common::SingletonRegistry::endAll(::common::Lifetime::Account);
    // The window stack outlives the stage; the next benchmark starts with an empty one.
    GameBase::WindowMgr::model::PopManager::resetInstance();
    PopContainer::resetWaitQueue();
}

void BM_VillageMainWindowFrame(benchmark::State& state) {
    framesWithWindowOpen<Module::village::view::VillageMainView>(state, highlightCycle);
}
BENCHMARK(BM_VillageMainWindowFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_VillageHeroChoiceFrame(benchmark::State& state) {
    framesWithWindowOpen<Module::village::view::VillageDunChooseView>(state);
}
BENCHMARK(BM_VillageHeroChoiceFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_VillageBuildChoiceFrame(benchmark::State& state) {
    framesWithWindowOpen<Module::village::view::VillageBuildSelectView>(state);
}
BENCHMARK(BM_VillageBuildChoiceFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace villagewindowsbench
