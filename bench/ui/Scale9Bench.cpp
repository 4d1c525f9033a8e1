// Nine-slice widgets on the recording context: one relayout of a nine-slice image
// after a size change, and a steady frame of a panel of 60 nine-slice buttons (0: the empty stage);
// CPU time and heap allocations per iteration (target for both: none once warm).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/textures/Texture.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/system/EventLoop.h"
#include "support/AllocCounter.h"
#include "support/RecordingEngine.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"

namespace {

using common::uiComponents::Scale9Button;
using common::uiComponents::Scale9Image;
using common::uiComponents::Scale9Textures;
using engine::core::Engine;

// The inner rectangle starts at 10, 10 and is 10 square, which cuts the 30 x 30 texture into nine
// equal pieces with borders of 10.
std::shared_ptr<Scale9Textures> skin(uint32_t colour) {
    return std::make_shared<Scale9Textures>(engine::textures::Texture::fromColor(30, 30, colour),
                                            runtime::Rectangle(10, 10, 10, 10));
}

void BM_Scale9Relayout(benchmark::State& state) {
    auto engine = benchsupport::startRecordingEngine();
    if (!Engine::context()) return state.SkipWithError("no context");
    // Never put on the stage: validate() is called by hand, so a layout runs at once and no
    // rendering enters the figure.
    Scale9Image image(skin(0xFF336699));
    double width = 100;
    // Widths 101 to 104 warm the image up before the count starts.
    for (int i = 0; i < 4; ++i) {
        image.setWidth(width += 1);
        image.validate();
    }
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        // Grows by 1 up to 301, then falls back to 100. The width differs from the one before in
        // every iteration, so validate() always has a size change to lay out.
        image.setWidth(width = width > 300 ? 100 : width + 1);
        image.validate();
    }
    state.counters["allocs/layout"] = benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - before) /
                                                         static_cast<double>(state.iterations()));
    // Released by hand while the engine still exists.
    image.dispose();
    engine->dispose();
}
BENCHMARK(BM_Scale9Relayout);

void BM_Scale9ButtonPanelFrame(benchmark::State& state) {
    auto engine = benchsupport::startRecordingEngine();
    if (!Engine::context()) return state.SkipWithError("no context");
    // Two skins are shared by all buttons, so the panel's size does not change the number of
    // textures.
    auto up = skin(0xFF336699), down = skin(0xFF993366);
    std::vector<std::shared_ptr<Scale9Button>> buttons;
    for (int i = 0; i < state.range(0); ++i) {
        auto button = std::make_shared<Scale9Button>(up, "", down);
        button->setWidth(180);
        button->setHeight(44);
        // With 60 buttons there are 20 rows; the last ends at y = 894 + 44 = 938, still inside the
        // 960-point stage.
        button->setX(20 + (i % 3) * 200);
        button->setY(20 + (i / 3) * 46);
        engine->stage()->addChild(button);
        buttons.push_back(button);
    }
    // Records dropped each frame, as a frame loop does: kept, they grew all run long.
    auto* recorder = dynamic_cast<runtime::RecordingContext3D*>(Engine::context());
    // render() is called directly, without an enter-frame event, so the measured loop covers
    // drawing alone. Four frames come first to take the one-time work.
    for (int i = 0; i < 4; ++i) engine->render();
    if (recorder) recorder->clearRecords();
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        engine->render();
        if (recorder) recorder->clearRecords();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - before) /
                                                        static_cast<double>(state.iterations()));
    engine->dispose();
}
// The run with 0 buttons gives the cost of an empty stage; subtract it from the run with 60 to get
// the buttons' own share.
BENCHMARK(BM_Scale9ButtonPanelFrame)->Arg(0)->Arg(60);

}  // namespace
