// The simple list on the recording context: filling N cells (one per juggler
// frame; every new cell places all cells made so far, so the whole fill grows
// with N²), and one drag step over a full list (target: no allocation).
#include <benchmark/benchmark.h>

#include <memory>

#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/system/EventLoop.h"
#include "support/AllocCounter.h"
#include "support/RecordingEngine.h"
#include "ui/common/uiComponents/SimpleList.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace {

using common::uiComponents::SimpleList;
using common::uiComponents::SimpleScroller;
using engine::core::Engine;

// Ten rows of 600 x 80 in view; no bar (it needs the style sheet).
class RowList : public SimpleList {
public:
    using SimpleList::SimpleList;
    void initGirdArgs() override {
        _row = 10, _col = 1, _rowSide = 80, _colSide = 600;
        SimpleList::initGirdArgs();
    }
    DisplayObjectPtr fillCell(const runtime::Value&) override {
        return std::make_shared<engine::display::Quad>(_colSide, _rowSide);
    }
};

std::shared_ptr<RowList> fill(Engine& engine, int64_t count) {
    auto list = SimpleScroller::create<RowList>(nullptr);
    list->setIsShowScrollBar(false);
    engine.stage()->addChild(list);
    runtime::Array items;
    for (int64_t i = 0; i < count; ++i) items.push_back(runtime::Value::object({{"id", static_cast<double>(i)}}));
    list->data()->addItems(runtime::Value::array(std::move(items)));
    for (int64_t i = 0; i < count; ++i) engine.getJuggler()->advanceTime(0.033);
    return list;
}

void BM_SimpleListFill(benchmark::State& state) {
    auto engine = benchsupport::startRecordingEngine();
    if (!Engine::context()) return state.SkipWithError("no context");
    for (auto _ : state) {
        auto list = fill(*engine, state.range(0));
        list->removeFromParent();
        list->dispose();
    }
    state.counters["per cell"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine->dispose();
}
BENCHMARK(BM_SimpleListFill)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_SimpleListDragStep(benchmark::State& state) {
    auto engine = benchsupport::startRecordingEngine();
    if (!Engine::context()) return state.SkipWithError("no context");
    auto list = fill(*engine, state.range(0));
    auto* help = list->scrollHelp();
    double step = -11;
    for (int i = 0; i < 4; ++i) help->adjustPosition(runtime::Point(0, step));
    uint64_t before = benchsupport::allocationCount();
    int moves = 0;
    for (auto _ : state) {
        // Back and forth over a few pages, as a finger would.
        if (++moves % 200 == 0) step = -step;
        help->adjustPosition(runtime::Point(0, step));
    }
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - before) /
                                                       static_cast<double>(state.iterations()));
    list->dispose();
    engine->dispose();
}
BENCHMARK(BM_SimpleListDragStep)->Arg(500);

}  // namespace
