// The village main window in its steady state over the sample bundle: twelve
// buildings (three under construction), five expeditions (running, paused and
// with rewards waiting, up to five heroes out on one), the eight sample tools;
// 1,000 frames at 1/30 s with the grid page's step every frame and the pages'
// refresh every 30th, after one whole highlight cycle. Reports CPU time and allocations per frame, and the file
// reads and loads queued by the slots' and tool cells' refreshes (setInfo),
// which must be none.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/VillageBuildView.h"
#include "features/village/Module/village/view/VillageDunItem.h"
#include "features/village/Module/village/view/VillageDunList.h"
#include "features/village/Module/village/view/VillageDunView.h"
#include "features/village/Module/village/view/VillageMainView.h"
#include "features/village/Module/village/view/VillageToolItem.h"
#include "features/village/Module/village/view/VillageToolList.h"
#include "features/village/Module/village/view/VillageToolView.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "services/common/Singleton/Singleton.h"
#include "support/AllocCounter.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace villagesteadybench {

namespace msg = Socket::villageCmd;
using Module::village::manager::VillageMgr;
using Module::village::view::VillageMainView;

constexpr int kFrames = 1000;
constexpr int32_t kNow = 1'700'000'000;

void fillVillage() {
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(kNow * 1000.0);
    msg::SCMD5020 builds;
    builds.a_list.clear();
    // The town hall at level 2, then farms and sawmills; three of them under construction.
    const int32_t cfgs[12] = {2, 21, 22, 23, 31, 32, 21, 22, 31, 32, 21, 31};
    for (int32_t pos = 1; pos <= 12; ++pos) {
        auto b = std::make_shared<msg::SCMD5020Info>();
        b->a_id = pos;
        b->b_cfg = Socket::Int16(cfgs[pos - 1]);
        b->c_pos = Socket::Int8(pos);
        b->d_state = Socket::Int8(pos % 4 == 0 ? 0 : 1);
        b->e_new = Socket::Int8(0);
        b->f_start_time = kNow - 600;
        b->g_finish_time = pos % 4 == 0 ? kNow + 3600 * pos : 0;
        builds.a_list.push_back(b);
    }
    auto& village = *VillageMgr::getInstance();
    village.setBuildInfo(builds);
    msg::SCMD5000 mines;
    mines.a_dun_list.clear();
    struct Mine {
        int32_t start, end, award, process;
        std::vector<int16_t> heroes;
    };
    // Every run lasts longer than the benchmark, so no slot settles on the way.
    const Mine rows[5] = {{kNow - 600, kNow + 7200, 0, 0, {101, 201}},
                          {kNow - 7200, kNow - 60, 2, 100, {}},
                          {kNow - 1800, kNow + 7200, 0, 0, {102, 202, 301, 302, 401}},
                          {kNow - 3600, 0, 0, 30, {}},
                          {kNow - 100, kNow + 9000, 0, 0, {901}}};
    for (int32_t i = 0; i < 5; ++i) {
        auto m = std::make_shared<msg::SCMD5000Info>();
        m->a_id = Socket::Int16(i + 1);
        m->b_start_time = rows[i].start;
        m->c_end_time = rows[i].end;
        m->d_process = rows[i].process;
        m->e_roles.clear();
        for (int16_t hero : rows[i].heroes) {
            auto r = std::make_shared<msg::SCMD5000Role>();
            r->a_id = Socket::Int16(hero);
            m->e_roles.push_back(r);
        }
        m->f_award_num = rows[i].award;
        mines.a_dun_list.push_back(m);
    }
    village.setDunInfo(mines);
    village._miner_num = 10;
    village._curCanBuild = 2;
    village._tool_add_time = kNow + 5400;
    village._tool_add_rate = 20;
    village._tool_auto_time = kNow + 3600;
}

// Everything on its way: file reads begun, loads queued and the pictures the
// slots and tool cells hold.
uint64_t loadsBegun(VillageMainView& window) {
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    uint64_t held = 0;
    if (auto* page = window.dunView(); page && page->list())
        for (const auto& row : page->list()->onStageItems())
            if (auto* slot = dynamic_cast<Module::village::view::VillageDunItem*>(row.DisplayItem.get()))
                held += slot->tempTextureLength();
    if (auto* page = window.toolView(); page && page->list())
        for (const auto& cell : page->list()->getCells())
            if (auto* tool = dynamic_cast<Module::village::view::VillageToolItem*>(cell.get()))
                held += tool->tempTextureLength();
    return runtime::FileStream::readsTried() + ModuleLoadQueue::waitingBatches() +
           GameBase::AssetsMgr::GAssetsMgr::getInstance()->queuedFiles() + held;
}

// Calls setInfo of every mine slot and tool cell as the 30th-frame refresh does.
void refreshCells(VillageMainView& window) {
    if (auto* page = window.dunView(); page && page->list())
        for (const auto& row : page->list()->onStageItems())
            if (auto* slot = dynamic_cast<Module::village::view::VillageDunItem*>(row.DisplayItem.get()))
                slot->setInfo(slot->vo());
    if (auto* page = window.toolView(); page && page->list())
        for (const auto& cell : page->list()->getCells())
            if (auto* tool = dynamic_cast<Module::village::view::VillageToolItem*>(cell.get()))
                tool->setInfo(tool->vo());
}

void BM_VillageWindowSteadyState(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_village_steady_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    fillVillage();
    auto window = std::make_shared<VillageMainView>();
    window->setIsPop(true);
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    using GameBase::WindowMgr::view::PopContainer;
    auto built = [&] {
        auto* dun = window->dunView();
        auto* tools = window->toolView();
        return window->skin() && window->isPop() && !PopContainer::lock() && dun && dun->list() && tools &&
               tools->list() && !ModuleLoadQueue::moduleLoading() && ModuleLoadQueue::waitingBatches() == 0;
    };
    if (!stage.framesUntil(built)) {
        state.SkipWithError("the window and its pages were not built");
        return;
    }
    // One whole highlight cycle of the grid page and a refresh: every lit slot's loop
    // made once and the render batches grown to what the page shows.
    const int cycle = (static_cast<int>(VillageMgr::getInstance()->_curCombos.size()) + 1) *
                      (Module::village::view::VillageBuildView::STEP_FRAMES + 1);
    for (int i = 0; i < cycle + VillageMainView::REFRESH_FRAMES; ++i) stage.frame();
    const uint64_t loadsBefore = loadsBegun(*window);
    for (int i = 0; i < 10; ++i) refreshCells(*window);
    const uint64_t setInfoLoads = loadsBegun(*window) - loadsBefore;
    // What one refresh of each page allocates, and of the window's status bar with all four.
    auto allocsOf = [](auto&& refresh) {
        const uint64_t before = benchsupport::allocationCount();
        for (int i = 0; i < 10; ++i) refresh();
        return static_cast<double>(benchsupport::allocationCount() - before) / 10;
    };
    state.counters["allocs/expedition refresh"] = allocsOf([&] { window->dunView()->updateInfo(); });
    state.counters["allocs/tool refresh"] = allocsOf([&] { window->toolView()->updateInfo(); });
    state.counters["allocs/window refresh"] = allocsOf([&] { window->updateInfo(); });

    uint64_t allocations = 0;
    const uint64_t framesLoadsBefore = loadsBegun(*window);
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        stage.frame();
        allocations += benchsupport::allocationCount() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["setInfo loads"] = static_cast<double>(setInfoLoads);
    state.counters["loads in frames"] = static_cast<double>(loadsBegun(*window) - framesLoadsBefore);
    if (setInfoLoads != 0) state.SkipWithError("setInfo began a file read or a load");
    window->setIsPop(false);
    for (int i = 0; i < 60; ++i) stage.frame();
    window->dispose();
    ::common::SingletonRegistry::endAll(::common::Lifetime::Account);
    GameBase::WindowMgr::model::PopManager::resetInstance();
    PopContainer::resetWaitQueue();
}
BENCHMARK(BM_VillageWindowSteadyState)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace villagesteadybench
