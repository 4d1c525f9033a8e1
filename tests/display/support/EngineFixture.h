#pragma once
// An engine on a Stage3D whose context is a recording context (or, for pixel
// tests, the headless GPU context), made current for the test and disposed after.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/core/Engine.h"
#include "display/core/RenderSupport.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/textures/TextureBase.h"
#include "platform/runtime/lang/Trace.h"

namespace testdisplay {

// Runs the runtime's deferred work (context creation, "textureReady").
inline void pumpRuntime() {
    for (int i = 0; i < 4; ++i) runtime::EventLoop::instance().runPending();
}

class EngineFixture : public ::testing::Test {
protected:
    // Trace lines are collected, not printed.
    EngineFixture() {
        mPreviousTrace = runtime::setTraceHandler([this](const std::string& line) { traces.push_back(line); });
    }
    ~EngineFixture() override { runtime::setTraceHandler(mPreviousTrace); }

    // A stage of the viewport's size on a native stage of that size.
    void startEngine(bool recording = true, double viewWidth = 320, double viewHeight = 480,
                     const std::string& profile = "baseline", bool handleLostContext = false) {
        engine::core::Engine::setHandleLostContext(handleLostContext);
        stage3D = std::make_shared<runtime::Stage3D>();
        if (recording) {
            stage3D->setContextFactory([this](const std::string&, const std::string& p) {
                auto context = std::make_shared<runtime::RecordingContext3D>(p, contextExtensions);
                recording_ = context.get();
                return context;
            });
        }
        nativeStage = std::make_shared<runtime::Stage>(static_cast<int>(viewWidth), static_cast<int>(viewHeight));
        nativeStage->setColor(0x000000);
        engineInstance = std::make_unique<engine::core::Engine>(
            rootClass(), nativeStage, runtime::Rectangle(0, 0, viewWidth, viewHeight), stage3D, "auto", profile);
        pumpRuntime();
    }

    // An empty sprite: the root the engine adds to the stage once the context exists.
    static engine::core::Engine::RootClass rootClass() {
        return engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite");
    }

    void TearDown() override {
        if (engineInstance) engineInstance->dispose();
        engineInstance.reset();
        runtime::EventLoop::instance().reset();
        engine::core::Engine::setHandleLostContext(false);
    }

    engine::core::Engine& engine() { return *engineInstance; }
    engine::display::Stage& stage() { return *engineInstance->stage(); }
    engine::core::RenderSupport& support() { return engineInstance->support(); }
    runtime::RecordingContext3D& recording() { return *recording_; }
    runtime::Context3D& context() { return *engine::core::Engine::context(); }

    std::shared_ptr<runtime::Stage> nativeStage;
    std::shared_ptr<runtime::Stage3D> stage3D;
    std::unique_ptr<engine::core::Engine> engineInstance;
    std::vector<std::string> traces;
    // The extensions the recording context reports (which block formats it samples).
    std::vector<std::string> contextExtensions;

private:
    runtime::TraceHandler mPreviousTrace;
    runtime::RecordingContext3D* recording_ = nullptr;
};

}  // namespace testdisplay
