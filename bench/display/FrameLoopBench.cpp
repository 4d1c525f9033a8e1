// The engine's whole frame (touches, enter-frame event, juggler, render, native
// layer check, present) driven by the native stage, and the touch processor's hit
// test over a large tree, each with an allocation count.
#include <benchmark/benchmark.h>

#include <memory>

#include "display/core/Engine.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/display/Stage3D.h"
#include "support/AllocCounter.h"

namespace {

using engine::core::Engine;
using engine::display::Quad;
using engine::display::Sprite;

// The rows cover y 0 to 799, so the hover benchmark's fixed y of 796 lies in the last row, 99, and
// its x alone picks the quad.
constexpr int kColumns = 50, kRows = 100;  // 5,000 quads of 8 x 8 on a 400 x 800 grid

// Builds a new tree without a parent on each call, so the two benchmarks share no display objects.
// Quads go in row by row; the last, r 99 and c 49, sits at (392, 792).
std::shared_ptr<Sprite> grid() {
    auto layer = std::make_shared<Sprite>();
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            auto quad = std::make_shared<Quad>(8, 8, 0x808080);
            quad->setX(c * 8);
            quad->setY(r * 8);
            layer->addChild(quad);
        }
    return layer;
}

void BM_EngineFrame_Recording(benchmark::State& state) {
    runtime::ScopedManualClock clock;
    auto nativeStage = std::make_shared<runtime::Stage>(640, 960);
    auto stage3D = std::make_shared<runtime::Stage3D>();
    // A borrowed pointer: the factory sets it, while ownership travels in the shared pointer it
    // returns. The frame lambda uses it unchecked, so the factory has to run before the first
    // frame.
    runtime::RecordingContext3D* recorder = nullptr;
    stage3D->setContextFactory([&recorder](const std::string&, const std::string& profile) {
        auto context = std::make_shared<runtime::RecordingContext3D>(profile);
        recorder = context.get();
        return context;
    });
    Engine instance(Engine::RootClass::of<Sprite>("Sprite"), nativeStage, std::nullopt, stage3D, "auto", "baseline");
    // Work queued while the engine was constructed runs here, before start, and so stays out of
    // the measured frames.
    runtime::EventLoop::instance().runUntilIdle();
    instance.start();
    instance.stage()->addChild(grid());

    // One event object serves every frame, which keeps its construction out of the allocation
    // count.
    runtime::Event enterFrame(runtime::Event::ENTER_FRAME);
    auto frame = [&] {
        clock->advance(33);
        nativeStage->dispatchEvent(enterFrame);
        // Records would otherwise pile up from frame to frame, and their growing storage would
        // show up as the engine's allocations.
        recorder->clearRecords();
    };
    // Warm-up frames come before the counter is read, so first-use allocations are not charged to
    // the steady state.
    for (int i = 0; i < 5; ++i) frame();

    uint64_t allocationsBefore = benchsupport::allocationCount();
    for (auto _ : state) frame();
    uint64_t allocations = benchsupport::allocationCount() - allocationsBefore;
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    instance.dispose();
    runtime::EventLoop::instance().reset();
}

void BM_TouchHoverHitTest(benchmark::State& state) {
    auto stage = std::make_shared<engine::display::Stage>(640, 960);
    stage->addChild(grid());
    engine::events::TouchProcessor processor(stage);
    int heard = 0;
    stage->addEventListener(engine::events::TouchEvent::TOUCH,
                            engine::events::EventListener([&heard] { ++heard; }));

    // From 0 the first pass visits 8, 16 and so on up to 392, then x wraps to 4. Later passes
    // visit 4, 12 up to 396, so 50 batches cross all 50 columns before the next wrap.
    double x = 0;
    auto batch = [&] {
        // A hover that moves to another quad every time: hit test and two chains.
        x = x >= 392 ? 4 : x + 8;
        processor.enqueue(0, engine::events::TouchPhase::HOVER, x, 796);
        processor.advanceTime(1.0 / 30);
    };
    for (int i = 0; i < 5; ++i) batch();

    uint64_t allocationsBefore = benchsupport::allocationCount();
    for (auto _ : state) batch();
    uint64_t allocations = benchsupport::allocationCount() - allocationsBefore;
    state.counters["allocs/batch"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["quads"] = kColumns * kRows;
    // Reading the listener's count here keeps the compiler from treating it as unused.
    benchmark::DoNotOptimize(heard);
}

}  // namespace

BENCHMARK(BM_EngineFrame_Recording)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TouchHoverHitTest)->Unit(benchmark::kMicrosecond);
