// The cave's grid screen over the sample bundle: the run (5200) and all 30
// blocks (5201, every block closed and out of reach, so every cell's overlay
// shows) into the model, the screen's refresh and one rendered frame, per
// iteration; then the steady frame's allocations, which must be none.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "display/display/Image.h"
#include "features/cave/Module/cave/manager/CaveMgr.h"
#include "features/cave/Module/cave/view/CaveItem.h"
#include "features/cave/Module/cave/view/CaveView.h"
#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5200Buff.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/caveCmd/SCMD5201Event.h"
#include "net/Socket/caveCmd/SCMD5201Info.h"
#include "net/Socket/minorFightCmd/SCMD20000Init.h"
#include "services/common/Singleton/Singleton.h"
#include "support/AllocCounter.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace cavebench {

namespace msg = Socket::caveCmd;
using Module::cave::manager::CaveMgr;
using Module::cave::view::CaveView;

// Builds the message for a run with five heroes and four buffs. It is made once and fed to the
// model again in each iteration.
std::shared_ptr<msg::SCMD5200> sampleRun() {
    auto run = std::make_shared<msg::SCMD5200>();
    run->a_lv = Socket::Int16(3);
    run->b_role.clear();
    // Each entry is configuration id, current hp and maximum hp. The third hero has 0 of 900 hp,
    // so the screen also has to show one without health.
    const int32_t heroes[][3] = {{101, 1200, 1200}, {201, 700, 1000}, {301, 0, 900}, {102, 400, 800}, {401, 300, 600}};
    int32_t id = 0;
    for (const auto& [cfg, hp, maxHp] : heroes) {
        auto hero = std::make_shared<Socket::minorFightCmd::SCMD20000Init>();
        // Hero ids follow the table order from 1, so {301, 0, 900} becomes hero 3.
        hero->a_Id = ++id;
        hero->b_cfgId = Socket::Int16(cfg);
        hero->c_hp = hp;
        hero->d_lev = Socket::Int16(10);
        hero->e_maxHp = maxHp;
        hero->f_advanLv = Socket::Int8(1);
        hero->g_skills.clear();
        run->b_role.push_back(hero);
    }
    run->c_buffs.clear();
    for (int32_t held : {6, 12, 11, 30}) {
        auto buff = std::make_shared<msg::SCMD5200Buff>();
        buff->a_id = Socket::Int16(held);
        run->c_buffs.push_back(buff);
    }
    run->d_anger = Socket::Int16(37);
    run->i_lives = Socket::Int8(2);
    return run;
}

// Every block closed, every third one over a monster (hinted by the carried eye).
std::shared_ptr<msg::SCMD5201> closedFloor() {
    auto floor = std::make_shared<msg::SCMD5201>();
    floor->a_list.clear();
    // Block ids start at 1, not 0, and run up to and including BLOCKS.
    for (int32_t id = 1; id <= CaveMgr::BLOCKS; ++id) {
        auto block = std::make_shared<msg::SCMD5201Info>();
        block->a_id = Socket::Int16(id);
        block->b_state = Socket::Int8(0);
        block->c_events.clear();
        // Blocks 3, 6, 9 and so on carry one event; the others keep an empty event list. With 30
        // blocks that makes ten events.
        if (id % 3 == 0) {
            auto event = std::make_shared<msg::SCMD5201Event>();
            event->a_id = Socket::Int16(20);
            event->c_arg2 = Socket::Int16(3001);
            event->d_arg3 = Socket::Int16(100);
            block->c_events.push_back(event);
        }
        block->d_lv = Socket::Int16(3);
        floor->a_list.push_back(block);
    }
    return floor;
}

void BM_CaveRefreshAndFrame(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_cave_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    const auto run = sampleRun();
    const auto floor = closedFloor();
    auto model = CaveMgr::getInstance();
    // The model is filled before the view exists, so the screen has a run and its blocks to show
    // from its first build.
    model->setCaveInfo(*run);
    model->setBlockInfo(floor->a_list);
    auto view = std::make_shared<CaveView>();
    view->setIsPop(true);
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    using GameBase::WindowMgr::view::PopContainer;
    // True only when the view is built, the pop container is unlocked, no module is loading or
    // waiting, and every cell has its skin. The cells are looked at last, once the view that holds
    // them is known to be built.
    auto built = [&] {
        if (!view->built() || PopContainer::lock() || ModuleLoadQueue::moduleLoading() ||
            ModuleLoadQueue::waitingBatches() != 0)
            return false;
        for (int32_t id = 1; id <= CaveView::CELLS; ++id)
            if (!view->cell(id) || !view->cell(id)->skin()) return false;
        return true;
    };
    // Runs frames until built returns true. If that does not happen, the benchmark is skipped,
    // since the code below uses the cells without null checks.
    if (!stage.framesUntil(built)) {
        state.SkipWithError("the grid screen was not built");
        return;
    }
    // Gives the opening of the screen time to finish, so that its work falls neither into the
    // overlay count nor into the measured loop.
    for (int i = 0; i < 120; ++i) stage.frame();
    int overlays = 0;
    for (int32_t id = 1; id <= CaveView::CELLS; ++id)
        if (view->cell(id)->overlay() && view->cell(id)->overlay()->visible()) ++overlays;
    state.counters["overlays shown"] = overlays;
    // A hidden overlay would mean less drawing and a flattering time. After this error the
    // measured loop runs no iterations, but the clean-up at the end still takes place.
    if (overlays != CaveView::CELLS) state.SkipWithError("not every overlay shows");

    for (auto _ : state) {
        // The model is updated before the view, because updateInfo and updateList are there to
        // show what it now holds. The same data is sent each time, so all iterations do comparable
        // work.
        model->setCaveInfo(*run);
        model->setBlockInfo(floor->a_list);
        view->updateInfo();
        view->updateList();
        stage.frame();
    }
    // Let the refreshes' tweens end, then count what a frame with nothing new allocates.
    for (int i = 0; i < 60; ++i) stage.frame();
    // Counted over 100 frames outside the timed loop, so neither the refreshes nor the number of
    // iterations affects the figure.
    const uint64_t before = benchsupport::allocationCount();
    for (int i = 0; i < 100; ++i) stage.frame();
    state.counters["allocs/steady frame"] = static_cast<double>(benchsupport::allocationCount() - before) / 100;
    // Closing mirrors opening: the view is popped, gets 60 frames to finish leaving, and is
    // disposed before the account singletons, the pop manager and the wait queue are reset. Those
    // are shared state that would otherwise carry over into a later benchmark.
    view->setIsPop(false);
    for (int i = 0; i < 60; ++i) stage.frame();
    view->dispose();
    ::common::SingletonRegistry::endAll(::common::Lifetime::Account);
    GameBase::WindowMgr::model::PopManager::resetInstance();
    PopContainer::resetWaitQueue();
}
// The iteration count is fixed at 300, so the library does not rerun the costly set-up while
// searching for a suitable number.
BENCHMARK(BM_CaveRefreshAndFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace cavebench
