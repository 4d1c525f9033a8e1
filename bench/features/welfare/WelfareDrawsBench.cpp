// One frame of the welfare draws, built from the sample bundle's layouts: the
// lucky draw's ten-run column light over its 16 prize cells (a run that never
// lands, restarted outside the timing), and the diamond draw with its 40 falling
// diamonds and the counter on its way to an award it never reaches. Reports
// CPU time and heap allocations per frame; the steady frames should allocate nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "core/Config/AccountInfo.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/subView/MJView.h"
#include "features/welfare/Module/Welfare/subView/newQF/NewQFView.h"
#include "support/AllocCounter.h"
#include "support/QuietSocket.h"

namespace welfaredrawsbench {

using Module::Welfare::module::WelfareManager;
namespace sub = Module::Welfare::subView;

template <class Page>
std::shared_ptr<Page> built(benchsupport::SampleBundleStage& stage, benchmark::State& state) {
    auto page = std::make_shared<Page>();
    for (int i = 0; i < 500 && !page->skin(); ++i) stage.frame();
    if (!page->skin()) {
        state.SkipWithError("the page's layout was not built");
        return nullptr;
    }
    page->OnGetFromPool();
    return page;
}

void BM_LuckyDrawTenRunFrame(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_lucky_draw_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    benchsupport::QuietSocket::install();
    auto page = built<sub::newQF::NewQFView>(stage, state);
    if (!page) return;
    uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        if (!page->IsRunning()) {
            state.PauseTiming();
            page->run10();
            state.ResumeTiming();
        }
        const uint64_t before = benchsupport::allocationCount();
        page->dispatchEventWith(engine::events::Event::ENTER_FRAME);
        allocations += benchsupport::allocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    page->dispose();
}
BENCHMARK(BM_LuckyDrawTenRunFrame)->Unit(benchmark::kMicrosecond);

void BM_DiamondDrawFrame(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_diamond_draw_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    benchsupport::QuietSocket::install();
    auto page = built<sub::MJView>(stage, state);
    if (!page) return;
    auto& model = *WelfareManager::getInstance();
    model.setMjInfo(1, 10);
    uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        if (!page->running()) {
            state.PauseTiming();
            Config::AccountInfo::diamond = 1'000'000;
            page->run();
            // An award the counter keeps running to, so every frame counts and moves the 40 diamonds.
            model.setMJAward(2'000'000'000);
            state.ResumeTiming();
        }
        const uint64_t before = benchsupport::allocationCount();
        page->dispatchEventWith(engine::events::Event::ENTER_FRAME);
        allocations += benchsupport::allocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["drops"] = static_cast<double>(page->drops().size());
    page->dispose();
}
BENCHMARK(BM_DiamondDrawFrame)->Unit(benchmark::kMicrosecond);

}  // namespace welfaredrawsbench
