// Battle scene effects on the recording context's main juggler: one pooled tween
// group of three tweens started and run out, one volley of three pooled bullets
// started and arrived (heap allocations per cycle after warm-up), and
// killTweensOf among 10 running groups after N groups have come and gone (its
// cost must not grow with N).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/scene/bullet/BulletTrack.h"
#include "battle/scene/tween/BaseTween.h"
#include "battle/scene/tween/TweenGroup.h"
#include "battle/scene/weather/MinorWeather.h"
#include "battle/scene/weather/WeatherRandom.h"
#include "battle/scene/weather/WeatherRandomAsks.h"
#include "bench/battle/Singletons.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/system/EventLoop.h"
#include "support/AllocCounter.h"
#include "support/RecordingEngine.h"
#include "tests/support/SeededWeather.h"

namespace {

using engine::core::Engine;
using scene::bullet::BulletTrack;
using scene::tween::BaseTween;
using scene::tween::TweenGroup;

void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) Engine::juggler()->advanceTime(1.0 / 30);
}

// Starts one group with a tween per target. The tweens are new objects on each call, so their
// allocations belong to the cycle being counted.
void startGroup(const std::vector<std::shared_ptr<engine::display::Sprite>>& targets) {
    runtime::Array tweens;
    for (const auto& target : targets) {
        auto tween = std::make_shared<BaseTween>(target, 0.1);
        tween->moveTo(100, 100);
        tweens.emplace_back(tween);
    }
    TweenGroup::to(tweens, false);
}

void BM_TweenGroupCycle(benchmark::State& state) {
    auto engine = benchsupport::startRecordingEngine();
    // Nothing below works without the main juggler, so a failed engine start is reported as a
    // skipped benchmark.
    if (!Engine::juggler()) return state.SkipWithError("no engine");
    std::vector<std::shared_ptr<engine::display::Sprite>> targets(3);
    for (auto& t : targets) t = std::make_shared<engine::display::Sprite>();
    // Warm-up: these cycles let the pools fill, so the count that starts below shows what a cycle
    // costs in the long run.
    for (int i = 0; i < 4; ++i) {
        startGroup(targets);
        runFrames(4);
    }
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        startGroup(targets);
        runFrames(4);
    }
    // kAvgIterations divides the total by the number of rounds: 6,000 allocations over 1,000
    // rounds show as 6.
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
    // The singletons end while the engine is still there, and the engine is disposed of last.
    battlebench::endSingletons();
    engine->dispose();
}
BENCHMARK(BM_TweenGroupCycle);

void BM_BulletVolley(benchmark::State& state) {
    auto engine = benchsupport::startRecordingEngine();
    if (!Engine::context()) return state.SkipWithError("no context");
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    auto atlas =
        std::make_shared<engine::textures::TextureAtlas>(engine::textures::Texture::fromColor(16, 16, 0xFFFFFFFF));
    // The two regions lie side by side in the upper half of the 16 x 16 texture, at x 0 to 8 and 8
    // to 16.
    atlas->addRegion("bullet_01", runtime::Rectangle(0, 0, 8, 8));
    atlas->addRegion("bullet_02", runtime::Rectangle(8, 0, 8, 8));
    // The store itself derives the key from the path, so this code doesn't depend on how names are
    // formed. The atlas is made in memory, so no picture file is needed.
    store->addTextureAtlas(store->getDirectName(runtime::Value("Assets/Effects/Battle/bullet/1.atf")), atlas);
    auto layer = std::make_shared<engine::display::Sprite>();
    int arrivals = 0;
    // Keeps no reference to the track: once start() returns, it lives on only if something else
    // holds it. The arrival callback refers to the local counter, which therefore has to outlast
    // the volleys.
    auto volley = [&] {
        std::make_shared<BulletTrack>(3, 1, 0.1, 0.02, runtime::Point(0, 0), runtime::Point(100, 50), layer,
                                      runtime::Function([&arrivals] { ++arrivals; }))
            ->start();
        runFrames(4);
    };
    for (int i = 0; i < 4; ++i) volley();
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) volley();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
    // Guards the result: if the callback never ran, the figures would describe volleys that didn't
    // finish. Warm-up arrivals count too.
    if (arrivals == 0) state.SkipWithError("no volley arrived");
    battlebench::endSingletons();
    engine->dispose();
}
BENCHMARK(BM_BulletVolley);

void BM_KillTweensOfAfterManyGroups(benchmark::State& state) {
    auto engine = benchsupport::startRecordingEngine();
    if (!Engine::juggler()) return state.SkipWithError("no engine");
    std::vector<std::shared_ptr<engine::display::Sprite>> gone(1);
    gone[0] = std::make_shared<engine::display::Sprite>();
    // Each group runs out before the next one starts, so these leave behind no running group, just
    // whatever trace the bookkeeping keeps of them.
    for (int64_t i = 0; i < state.range(0); ++i) {
        startGroup(gone);
        runFrames(4);
    }
    // Ten groups, one sprite each, are started and no frame is run afterwards, so they stay in
    // flight during the whole measurement.
    std::vector<std::shared_ptr<engine::display::Sprite>> running(10);
    for (auto& t : running) {
        t = std::make_shared<engine::display::Sprite>();
        std::vector<std::shared_ptr<engine::display::Sprite>> one{t};
        startGroup(one);
    }
    // This sprite belongs to no group. The search finds nothing to kill, so each round faces the
    // same ten groups.
    auto absent = std::make_shared<engine::display::Sprite>();
    for (auto _ : state) TweenGroup::killTweensOf(absent.get(), true);
    // Should read 10; a lower number would mean that the loop had killed groups and measured a
    // shrinking list.
    state.counters["running"] = static_cast<double>(TweenGroup::runningCount());
    battlebench::endSingletons();
    engine->dispose();
}
// A hundredfold difference in past groups: the two times should be about equal.
BENCHMARK(BM_KillTweensOfAfterManyGroups)->Arg(100)->Arg(10000);

using testsupport::SeededWeather;

// A frame of the weather between two top-ups, with clouds and leaves in flight:
// only their tweens run (target: no allocation).
void BM_WeatherSteadyFrame(benchmark::State& state) {
    auto engine = benchsupport::startRecordingEngine();
    if (!Engine::juggler()) return state.SkipWithError("no engine");
    ::common::Seams::ScopedProvider<scene::weather::WeatherRandomAsks> seeded(std::make_shared<SeededWeather>(7));
    auto front = std::make_shared<engine::display::Sprite>();
    auto back = std::make_shared<engine::display::Sprite>();
    scene::weather::MinorWeather weather;
    weather.setLayer(front, back);
    weather.startGenerator(6);
    runFrames(100);  // the first top-up: clouds and leaves set off
    // The generators leave the juggler, so every frame measured is one between top-ups.
    for (const auto& generator : weather.generators())
        Engine::juggler()->remove(dynamic_cast<engine::animation::IAnimatable*>(generator.get()));
    // Two ordinary frames pass after the removal, before counting starts.
    runFrames(2);
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) Engine::juggler()->advanceTime(1e-6);  // the elements stay in flight
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
    // Shows how much was in flight; at zero the steady frame would have been an empty one.
    state.counters["elements"] = static_cast<double>(front->numChildren() + back->numChildren());
    // The generators are stopped and the elements cleared while the juggler and both layers still
    // exist.
    weather.stop();
    weather.clear();
    battlebench::endSingletons();
    engine->dispose();
}
// The fixed count bounds the simulated time: 100,000 frames of 1e-6 s are 0.1 s in total, however
// fast the machine is. A count chosen by the library could let tweens finish and change the load.
BENCHMARK(BM_WeatherSteadyFrame)->Iterations(100000);

}  // namespace
