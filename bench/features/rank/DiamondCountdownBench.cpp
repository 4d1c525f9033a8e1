// The diamond pages' countdown. BM_DiamondCountdown: one minute of frames at
// 30 and 60 frames a second; "stepped" 0 forms the time text and hands it to
// the label on every frame tick (the plain way), 1 is the pages'
// DiamondCountdown, which forms it only when the whole second left changes.
// BM_DiamondRewardFrame: one frame of an open reward page built from the
// sample bundle, the clock moving a thirtieth of a second a frame. Both report
// the allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/display/Stage.h"
#include "features/rank/Module/diamondRankReward/model/DiamondRankRewardManager.h"
#include "features/rank/Module/diamondRankReward/view/DiamondCountdown.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankRewardView.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "services/common/Singleton/Singleton.h"
#include "services/common/Time/TimerManage.h"
#include "support/AllocCounter.h"

namespace rankbench {

namespace {

// Both constants are in server seconds, while the clock takes milliseconds, so each use with
// setServerTime multiplies by 1000.
constexpr double kNowS = 1'800'000'000;
// A day, two hours and 125 seconds after the start, 93,725 s in all. The measured minute ends with
// 93,665 s still left, so the countdown stays far from its end.
constexpr double kEndS = kNowS + 86400 + 7200 + 125;

struct Label {
    size_t shown = 0;
    std::string text;
    void show(const std::string& value) {
        ++shown;
        // An unchanged text is not assigned again, so a repeated value costs the label just the
        // comparison; in the plain mode the string has already been formed by the caller.
        if (value != text) text = value;
    }
};

}  // namespace

// Each iteration replays the same minute with a new label and countdown, so the allocation total
// grows with the iterations while the number of texts is that of a single minute.
void BM_DiamondCountdown(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_diamond_countdown_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    const int fps = static_cast<int>(state.range(0));
    const bool stepped = state.range(1) != 0;
    const int frames = 60 * fps;
    auto time = GameBase::TimeMgr::TimeMgr::getInstance();
    uint64_t allocations = 0;
    size_t formed = 0;
    for (auto _ : state) {
        Label label;
        // The callback holds the label by reference, so the label has to be declared first and
        // outlive the countdown.
        Module::diamondRankReward::view::DiamondCountdown countdown([&label](const std::string& t) { label.show(t); });
        countdown.setEnd(kEndS);
        time->setServerTime(kNowS * 1000);
        // One tick and one plain show run before the count starts, so the first text and the
        // label's own buffer are not charged to the frames in either mode.
        countdown.tick();
        label.show(GameBase::TimeMgr::TimeUtil::getTimeStr(kEndS, 2, 0));
        const uint64_t before = benchsupport::allocationCount();
        for (int f = 1; f <= frames; ++f) {
            // The time is worked out from the frame number instead of being added up, so rounding
            // does not build up: at 30 fps, frame 45 is 1,500 ms after the start.
            time->setServerTime(kNowS * 1000 + f * 1000.0 / fps);
            if (stepped)
                countdown.tick();
            else
                label.show(GameBase::TimeMgr::TimeUtil::getTimeStr(kEndS, 2, 0));
        }
        allocations += benchsupport::allocationCount() - before;
        // The text formed by the tick before the loop is taken off. The whole second left changes
        // about 60 times in the minute, against 1,800 texts at 30 fps or 3,600 at 60 fps in the
        // plain mode.
        formed = stepped ? static_cast<size_t>(countdown.formed() - 1) : static_cast<size_t>(frames);
        benchmark::DoNotOptimize(label.text);
    }
    state.counters["texts"] = static_cast<double>(formed);
    state.counters["allocs/frame"] = benchmark::Counter(double(allocations) / double(state.iterations()) / frames);
}
BENCHMARK(BM_DiamondCountdown)
    ->ArgNames({"fps", "stepped"})
    ->Args({30, 0})
    ->Args({30, 1})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_DiamondRewardFrame(benchmark::State& state) {
    using Module::diamondRankReward::view::DiamondRankRewardView;
    benchsupport::AppFolder user{"velmora_diamond_frame_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    auto& clock = *GameBase::TimeMgr::TimeMgr::getInstance();
    double now = kNowS * 1000;
    clock.setServerTime(now);
    // The two times lie around the clock: a minute before the start and kEndS. The id 86 has to
    // match the one given to the page below.
    Module::Welfare::module::WelfareManager::getInstance()->addHDNotice(86, kEndS, kNowS - 60, true, false);
    auto page = std::make_shared<DiamondRankRewardView>();
    // The layout arrives over several frames, so the stage is stepped until the skin is there, for
    // at most 500 frames.
    for (int i = 0; i < 500 && !page->skin(); ++i) stage.frame();
    if (!page->skin()) {
        state.SkipWithError("the reward page's layout was not built");
        return;
    }
    stage.engine->stage()->addChild(page);
    page->OnGetFromPool();
    page->updateShowInfo(
        Module::diamondRankReward::model::DiamondRankRewardManager::getInstance()->getOneActivityArr(86), 86);
    page->onActive();
    page->resetTimeEvent();
    // The game's enter-frame turns the frame timers; the bench stage does not.
    auto frame = [&] {
        stage.frame();
        common::Time::TimerManage::onEngineFrame();
    };
    // Two seconds of clock time pass uncounted, so that work done once after opening does not
    // weigh on the average.
    for (int i = 0; i < 60; ++i) {
        clock.setServerTime(now += 1000.0 / 30);
        frame();
    }
    // The page's count runs from its creation; keeping the value here leaves the texts of the
    // warm-up out of the rate. One text a second at 30 frames a second would give about 0.033.
    const int64_t formedBefore = page->countdown().formed();
    uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        // The clock is moved before the counter is read, so the allocation figure covers the frame
        // and its timers alone.
        clock.setServerTime(now += 1000.0 / 30);
        const uint64_t before = benchsupport::allocationCount();
        frame();
        allocations += benchsupport::allocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["texts/frame"] =
        frames ? static_cast<double>(page->countdown().formed() - formedBefore) / static_cast<double>(frames) : 0;
    page->onDeactive();
    page->dispose();
}
BENCHMARK(BM_DiamondRewardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace rankbench
