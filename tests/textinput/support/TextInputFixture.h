/*
 * Lets a test drive a whole engine by hand. Construction swaps in a trace collector and
 * fixed-metric fonts, startEngine() builds the stages and the engine, and TearDown() takes the
 * engine down again. Call startEngine() before any stepping or input helper, because they
 * dereference what it creates. touch() and tap() advance the engine themselves, while type(),
 * compose() and key() dispatch to the native stage without advancing a frame.
 */
#pragma once
// An engine on a recording context (or the headless GPU context for pixel
// tests) with fixed-metric device fonts, for the text-input controls. Frames are
// stepped by hand: touches, the stage's frame event, the juggler (which runs the
// validation queue), then, with frame(), the drawing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/TouchProcessor.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/text/FontEngine.h"
#include "platform/runtime/text/StageText.h"

namespace testtextinput {

class TextInputFixture : public ::testing::Test {
protected:
    TextInputFixture() {
        // Both setters return what they replace. The handler captures this, so it must be
        // uninstalled before the fixture is gone.
        mPreviousTrace = runtime::setTraceHandler([this](const std::string& line) { traces.push_back(line); });
        mPreviousFonts = runtime::FontEngine::setCurrent(std::make_shared<runtime::FixedMetricsFontEngine>());
    }
    // Runs after TearDown(), so the engine is disposed while the fixed fonts and the trace
    // collector are still installed.
    ~TextInputFixture() override {
        runtime::FontEngine::setCurrent(mPreviousFonts);
        runtime::setTraceHandler(mPreviousTrace);
    }

    // With recording false no context factory is set here. The native stage takes whole pixels, so
    // a fractional size is cut there but kept in the viewport rectangle.
    void startEngine(bool recording = true, double width = 320, double height = 480) {
        stage3D = std::make_shared<runtime::Stage3D>();
        if (recording)
            stage3D->setContextFactory([](const std::string&, const std::string& profile) {
                return std::make_shared<runtime::RecordingContext3D>(profile);
            });
        nativeStage = std::make_shared<runtime::Stage>(static_cast<int>(width), static_cast<int>(height));
        engineInstance = std::make_unique<engine::core::Engine>(
            engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
            runtime::Rectangle(0, 0, width, height), stage3D, "auto", "baseline");
        // Gives work posted during construction four passes of the event loop before the engine
        // starts.
        for (int i = 0; i < 4; ++i) runtime::EventLoop::instance().runPending();
        engineInstance->start();
    }

    // The engine is null when a test never started one. The event loop and the StageText flag
    // outlive the fixture, so they are reset here to keep one test from affecting the next.
    void TearDown() override {
        if (engineInstance) engineInstance->dispose();
        engineInstance.reset();
        runtime::EventLoop::instance().reset();
        runtime::StageText::setSupported(true);
    }

    engine::display::Stage& stage() { return *engineInstance->stage(); }
    // Touches, frame event and validation, without drawing.
    void step() { engineInstance->advanceTime(1.0 / 60); }
    // A whole frame, drawn.
    void frame() {
        engineInstance->advanceTime(1.0 / 60);
        engineInstance->render();
    }
    void touch(int32_t id, const std::string& phase, double x, double y) {
        engineInstance->touchProcessor()->enqueue(id, phase, x, y);
        step();
    }
    // The two phases fall in separate steps, so a tap takes two frames of 1/60 second at the same
    // point.
    void tap(double x, double y) {
        touch(0, "began", x, y);
        touch(0, "ended", x, y);
    }
    // What the window backends deliver to the native stage's focus.
    void type(const std::string& text) {
        runtime::TextEvent e(runtime::TextEvent::TEXT_INPUT, text);
        nativeStage->dispatchInput(e);
    }
    void compose(const std::string& text) {
        runtime::TextEvent e(runtime::TextEvent::IME_COMPOSITION, text);
        nativeStage->dispatchInput(e);
    }
    void key(uint32_t keyCode) {
        runtime::KeyboardEvent down(runtime::KeyboardEvent::KEY_DOWN, 0, keyCode);
        nativeStage->dispatchInput(down);
        runtime::KeyboardEvent up(runtime::KeyboardEvent::KEY_UP, 0, keyCode);
        nativeStage->dispatchInput(up);
    }

    std::shared_ptr<runtime::Stage> nativeStage;
    std::shared_ptr<runtime::Stage3D> stage3D;
    std::unique_ptr<engine::core::Engine> engineInstance;
    std::vector<std::string> traces;

private:
    runtime::TraceHandler mPreviousTrace;
    std::shared_ptr<runtime::FontEngine> mPreviousFonts;
};

}  // namespace testtextinput
