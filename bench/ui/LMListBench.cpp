// A 10,000-row virtualised list scrolled steadily: the engine's whole frame
// (touch, enter-frame, juggler, render on the recording context) while a finger
// drags the list up and down, and the list's own share of a frame (the content
// moved by a flight-sized step, then the juggler). CPU time and heap allocations
// per frame (target: none while scrolling).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "support/AllocCounter.h"
#include "support/RecordingEngine.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMList.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"

namespace {

using common::uiComponents::LMList::LMDataProvider;
using engine::core::Engine;
using engine::display::Quad;

constexpr int32_t kListRows = 10000;
constexpr double kListStep = 12;     // points per frame, about 360 a second
// At 12 points a frame this is 250 frames in one direction.
constexpr double kListSwing = 3000;  // the finger turns back after this many points

// Rows are plain coloured quads, so the figures show the list's own work and hardly any cell
// content.
class VirtualRowList : public common::uiComponents::LMList::LMList {
public:
    VirtualRowList() : LMList(600, 60, 14, 0, 1, 1, 0, 0) {}
    DisplayObjectPtr fillCell(const runtime::Value& data) override {
        auto cell = std::make_shared<Quad>(600, 58);
        // A new cell is coloured by the same path as a reused one, so the two cannot differ for
        // the same row.
        updateCell(cell, data);
        return cell;
    }
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override {
        // The cast relies on fillCell() making nothing but quads. The row number modulo 64
        // brightens the three channels equally: row 65 gives 1, so 0x213141. The largest step, 63,
        // gives 0x5F6F7F, so no channel carries into the next.
        static_cast<Quad*>(renderer.get())->setColor(0x203040 + static_cast<uint32_t>(data.toInt() % 64) * 0x010101);
    }
};

// The fixture for both list benchmarks. Without a rendering context `list` stays null; the
// benchmarks test for that and skip, and the destructor copes with it.
struct ScrollingListWorld {
    runtime::ScopedManualClock clock;
    std::shared_ptr<runtime::Stage> nativeStage = std::make_shared<runtime::Stage>(640, 960);
    std::shared_ptr<runtime::Stage3D> stage3D = std::make_shared<runtime::Stage3D>();
    runtime::RecordingContext3D* recorder = nullptr;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<VirtualRowList> list;
    runtime::Event enterFrame{runtime::Event::ENTER_FRAME};

    ScrollingListWorld() {
        engine = benchsupport::startRecordingEngine(nativeStage, stage3D, &recorder);
        if (!Engine::context()) return;
        list = std::make_shared<VirtualRowList>();
        engine->stage()->addChild(list);
        auto rows = std::make_shared<runtime::Array>();
        // Row data is just the row's index, which updateCell() reads back as an integer.
        rows->reserve(kListRows);
        for (int32_t i = 0; i < kListRows; ++i) rows->emplace_back(i);
        list->setDataProvider(std::make_shared<LMDataProvider>(rows));
        list->AddTouchableLayer();
        // Start in the middle, so a swing never meets an end.
        list->spItemsContainer()->setY(-kListRows * 30);
    }
    ~ScrollingListWorld() {
        // The list is disposed while the engine it is shown on still exists.
        if (list) list->dispose();
        if (engine) engine->dispose();
        runtime::EventLoop::instance().reset();
    }
    void frame() {
        clock->advance(33);
        nativeStage->dispatchEvent(enterFrame);
        recorder->clearRecords();
    }
};

// Call it straight after the loop: whatever is allocated since `allocationsBefore` was read is
// spread over the iterations.
void reportListFrame(benchmark::State& state, uint64_t allocationsBefore, const VirtualRowList& list) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
    // Cells on stage plus those waiting in the pool. Set against 10,000 rows, it shows how far
    // cells are reused.
    state.counters["renderers"] = static_cast<double>(list.onStageItems().size() + list.poolSize());
}

void BM_LMListDragFrame(benchmark::State& state) {
    ScrollingListWorld world;
    if (!world.list) return state.SkipWithError("no context");
    auto* touches = world.engine->touchProcessor();
    // The finger first moves up. It turns on the 250th move, after 249 steps, at y = -2488, and
    // from then on swings between there and 512. The travelled distance is reset at each turn, so
    // the drag stays within 3000 points however long the run is.
    double y = 500, direction = -1, travelled = 0;
    // This one touch never ends, so the whole run is a single drag without a release.
    touches->enqueue(0, engine::events::TouchPhase::BEGAN, 300, y);
    auto frame = [&] {
        if ((travelled += kListStep) >= kListSwing) travelled = 0, direction = -direction;
        // Queued ahead of the frame, so that the frame has a movement to process.
        touches->enqueue(0, engine::events::TouchPhase::MOVED, 300, y += direction * kListStep);
        world.frame();
    };
    // A full swing first: every renderer the list will need exists after it.
    for (int i = 0; i < 2 * kListSwing / kListStep; ++i) frame();
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) frame();
    reportListFrame(state, before, *world.list);
}
BENCHMARK(BM_LMListDragFrame)->Unit(benchmark::kMicrosecond);

// The list's share alone: no touch is queued and no enter-frame is sent, so touch handling and
// rendering stay out of the figure.
void BM_LMListScrollStep(benchmark::State& state) {
    ScrollingListWorld world;
    if (!world.list) return state.SkipWithError("no context");
    auto* content = world.list->spItemsContainer();
    auto* juggler = world.engine->getJuggler();
    double direction = -1, travelled = 0;
    auto step = [&] {
        if ((travelled += kListStep) >= kListSwing) travelled = 0, direction = -direction;
        // Starts from the content's current position, not a kept copy, so a shift made by the list
        // itself is carried along.
        content->setY(content->y() + direction * kListStep);
        juggler->advanceTime(1.0 / 30);
    };
    // 2 * 3000 / 12 = 500 steps, one swing out and one back, so cells are created before counting
    // starts.
    for (int i = 0; i < 2 * kListSwing / kListStep; ++i) step();
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) step();
    reportListFrame(state, before, *world.list);
}
BENCHMARK(BM_LMListScrollStep)->Unit(benchmark::kMicrosecond);

}  // namespace
