// The text inputs of a busy screen (27, as the game's views make) through whole
// engine frames: a steady frame with one field focused, and frames in which views
// write 100 properties; and the prompt renderer laying out a long wrapped text.
// Each reports heap allocations.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/text/BitmapFont.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/text/FontEngine.h"
#include "platform/runtime/utils/Clock.h"
#include "support/AllocCounter.h"
#include "support/RecordingEngine.h"
#include "textinput/controls/TextInput.h"
#include "textinput/controls/text/BitmapFontTextRenderer.h"
#include "textinput/core/ITextEditor.h"
#include "textinput/core/PropertyProxy.h"
#include "textinput/text/BitmapFontTextFormat.h"

namespace {

using engine::core::Engine;
using textinput::controls::TextInput;

constexpr int kInputs = 27;

// The shared fixture: a recording engine with the inputs on its stage and the first one focused.
// Members are initialised in order, so the manual clock and the fixed-metrics fonts are in place
// before the constructor body starts the engine. Fixed metrics keep text layout independent of the
// fonts installed on the machine.
struct Screen {
    runtime::ScopedManualClock clock;
    // Keeps what setCurrent() hands back, so that the destructor can reinstate it.
    std::shared_ptr<runtime::FontEngine> previousFonts =
        runtime::FontEngine::setCurrent(std::make_shared<runtime::FixedMetricsFontEngine>());
    std::shared_ptr<runtime::Stage> nativeStage = std::make_shared<runtime::Stage>(640, 960);
    std::shared_ptr<runtime::Stage3D> stage3D = std::make_shared<runtime::Stage3D>();
    // Not owned. The context factory fills it in while the engine starts, and frame() uses it to
    // drop the records.
    runtime::RecordingContext3D* recorder = nullptr;
    std::unique_ptr<Engine> engine;
    std::vector<std::shared_ptr<TextInput>> inputs;
    runtime::Event enterFrame{runtime::Event::ENTER_FRAME};

    Screen() {
        engine = benchsupport::startRecordingEngine(nativeStage, stage3D, &recorder);
        for (int i = 0; i < kInputs; ++i) {
            auto input = std::make_shared<TextInput>();
            // Three columns and nine rows. The last input, i = 26, sits at x 420, y 820 and ends
            // at 600 by 850, so all of them lie inside the 640 x 960 stage.
            input->setX(20 + (i % 3) * 200);
            input->setY(20 + (i / 3) * 100);
            input->setSize(180, 30);
            input->setMaxChars(20);
            input->setText("name " + std::to_string(i));
            input->textEditorProperties().setProperty("fontSize", 18);
            engine->stage()->addChild(input);
            inputs.push_back(input);
        }
        // Frames before and after the focus change let first-time layout and the focus work happen
        // here, outside the measured loops.
        for (int i = 0; i < 3; ++i) frame();
        inputs[0]->setFocus();
        for (int i = 0; i < 3; ++i) frame();
    }
    ~Screen() {
        inputs.clear();
        engine->dispose();
        runtime::EventLoop::instance().reset();
        // Fonts are switched back only after the engine is disposed and the loop is emptied.
        runtime::FontEngine::setCurrent(previousFonts);
    }
    void frame() {
        clock->advance(33);
        nativeStage->dispatchEvent(enterFrame);
        // Without this the recorded calls would pile up from frame to frame and add their own
        // allocations to the count.
        recorder->clearRecords();
    }
};

// Read `before` right ahead of the loop, so that setup stays out. The division by iterations is
// done here, so the counter carries no averaging flag: 300 allocations over 100 iterations show as
// 3.
void report(benchmark::State& state, uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(benchsupport::allocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_TextInputs_SteadyFrame(benchmark::State& state) {
    Screen screen;
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) screen.frame();
    report(state, before);
}

// 100 writes a frame: three style entries and the text of some inputs; one
// validation each for the inputs written (their editors re-snapshot the field).
void BM_TextInputs_HundredWritesPerFrame(benchmark::State& state) {
    Screen screen;
    // Runs on across frames. 25 inputs with four writes each make the 100, and as 25 is less than
    // 27 no input is written twice in one frame; the next frame begins at input 25.
    int n = 0;
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        for (int w = 0; w < 25; ++w) {
            TextInput& input = *screen.inputs[static_cast<size_t>(n++ % kInputs)];
            // `n` has already been incremented here. Since 27 is odd, its parity flips between two
            // visits to the same input: input 0 gets size 24 at n = 1 and size 18 at n = 28. The
            // size and the character limit therefore really change on each visit, while colour and
            // alignment repeat.
            input.textEditorProperties().setProperty("fontSize", 18 + (n & 1) * 6);
            input.textEditorProperties().setProperty("color", 0xFFCD00u);
            input.textEditorProperties().setProperty("textAlign", "center");
            input.setMaxChars(20 + (n & 1));
        }
        screen.frame();
    }
    report(state, before);
}

void BM_PromptLayout_WrappedText(benchmark::State& state) {
    Screen screen;
    auto renderer = std::make_shared<textinput::controls::text::BitmapFontTextRenderer>();
    renderer->setTextFormat(
        std::make_shared<textinput::text::BitmapFontTextFormat>(std::make_shared<engine::text::BitmapFont>()));
    renderer->setWordWrap(true);
    renderer->setWidth(300);
    std::string text;
    while (text.size() < 2000) text += "the quick brown fox jumps over the lazy dog ";
    // The phrase has 44 characters, so the loop stops at 2024 and this cuts the text to exactly
    // 2000.
    text.resize(2000);
    renderer->setText(text);
    screen.engine->stage()->addChild(renderer);
    // The first layout of the text happens in this frame, ahead of the count.
    screen.frame();
    bool wrapped = false;
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        // Alternating the wrap width lays the whole text out again every frame.
        renderer->setWidth((wrapped = !wrapped) ? 300 : 310);
        screen.frame();
    }
    report(state, before);
}

}  // namespace

BENCHMARK(BM_TextInputs_SteadyFrame);
BENCHMARK(BM_TextInputs_HundredWritesPerFrame);
BENCHMARK(BM_PromptLayout_WrappedText);
