// One frame of the summon event page (350), built from the sample bundle's
// layouts with two activities running and its rows listed, while the server
// time stands still: the countdown's text does not change, so the frame should
// allocate nothing. Reports CPU time and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/display/Stage.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/activity/YLCallActivityView.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "support/AllocCounter.h"

namespace callcountdownbench {

using Module::YingLingNew::CallActivity::view::activity::YLCallActivityView;

void BM_CallEventFrame(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_call_countdown_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    constexpr double NOW_MS = 1'700'000'000'000.0;
    auto& clock = *GameBase::TimeMgr::TimeMgr::getInstance();
    clock.setServerTime(NOW_MS);
    auto& registry = *Module::Welfare::module::WelfareManager::getInstance();
    registry.addHDNotice(48, 1'700'200'000, 1'699'999'000, false, false);
    registry.addHDNotice(49, 1'700'100'000, 1'699'999'000, false, false);

    auto page = std::make_shared<YLCallActivityView>();
    for (int i = 0; i < 500 && !page->skin(); ++i) stage.frame();
    if (!page->skin()) {
        state.SkipWithError("the event page's layout was not built");
        return;
    }
    stage.engine->stage()->addChild(page);
    page->OnGetFromPool();
    page->onActive();
    page->updateList();
    for (int i = 0; i < 30; ++i) {
        clock.setServerTime(NOW_MS);
        stage.frame();
    }

    uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        clock.setServerTime(NOW_MS);
        const uint64_t before = benchsupport::allocationCount();
        stage.frame();
        allocations += benchsupport::allocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    page->onDeactive();
    page->dispose();
}
BENCHMARK(BM_CallEventFrame)->Unit(benchmark::kMicrosecond);

}  // namespace callcountdownbench
