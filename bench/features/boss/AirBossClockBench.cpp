// The world boss's clock under a long fight window: 20 countdown listeners and
// 5 workers (intervals 0, 10, 30, 100 and 7 ticks) on a juggler stepped for ten
// virtual minutes at 30 and at 60 frames a second. Reports the ticks, each
// worker's mean period in seconds and the allocations per frame (a steady
// frame allocates nothing: texts are rebuilt in place when their second changes).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/animation/Juggler.h"
#include "features/boss/Module/airBoss/model/AirBossTimeCtrl.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Singleton/Singleton.h"
#include "support/AllocCounter.h"

namespace bossbench {

using Module::airBoss::model::AirBossTimeCtrl;

namespace {

constexpr int kListeners = 20;
constexpr std::array<int32_t, 5> kIntervals = {0, 10, 30, 100, 7};
constexpr double kMinutes = 10;

struct Countdown {
    size_t calls = 0;
    size_t length = 0;
    void show(const std::string& text) {
        ++calls;
        length += text.size();
    }
};

struct Worker {
    runtime::ManualClock* clock = nullptr;
    size_t runs = 0;
    double first = -1, last = -1;
    void run() {
        ++runs;
        if (first < 0) first = clock->nowMs();
        last = clock->nowMs();
    }
    double period() const { return runs > 1 ? (last - first) / 1000.0 / double(runs - 1) : 0; }
};

}  // namespace

void BM_WorldBossClock(benchmark::State& state) {
    const int fps = static_cast<int>(state.range(0));
    const int frames = static_cast<int>(kMinutes * 60 * fps);
    runtime::ScopedManualClock clock;
    auto& manual = *clock;
    auto time = GameBase::TimeMgr::TimeMgr::getInstance();
    uint64_t allocations = 0;
    int32_t ticks = 0;
    std::array<Worker, kIntervals.size()> workers;
    for (auto _ : state) {
        time->setServerTime(1800000000.0 * 1000.0);
        auto ctrl = AirBossTimeCtrl::getInstance();
        engine::animation::Juggler juggler;
        ctrl->start(&juggler);
        std::vector<Countdown> countdowns(kListeners);
        for (int i = 0; i < kListeners; ++i)
            ctrl->addFormatTimeListener(1800000000.0 + 60.0 * (i + 1),
                                        AirBossTimeCtrl::Listener(&countdowns[i], &Countdown::show), i % 3);
        workers = {};
        for (size_t w = 0; w < kIntervals.size(); ++w) {
            workers[w].clock = &manual;
            ctrl->addTimeWorker(kIntervals[w], AirBossTimeCtrl::Worker(&workers[w], &Worker::run));
        }
        const double dt = 1.0 / fps;
        // The first tick sizes the texts; the frames after it are the steady state.
        for (int f = 0; f < fps; ++f) {
            manual.advance(dt * 1000);
            juggler.advanceTime(dt);
        }
        const uint64_t before = benchsupport::allocationCount();
        for (int f = fps; f < frames; ++f) {
            manual.advance(dt * 1000);
            juggler.advanceTime(dt);
        }
        allocations += benchsupport::allocationCount() - before;
        ticks = ctrl->frame();
        ctrl->stop();
        AirBossTimeCtrl::resetInstance();
    }
    state.counters["ticks"] = ticks;
    state.counters["allocs/frame"] =
        benchmark::Counter(double(allocations) / double(state.iterations()) / (frames - fps));
    for (size_t w = 0; w < kIntervals.size(); ++w)
        state.counters["period_s(" + std::to_string(kIntervals[w]) + ")"] = workers[w].period();
    common::SingletonRegistry::endAll();
}
BENCHMARK(BM_WorldBossClock)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace bossbench
