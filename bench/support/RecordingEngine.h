#pragma once
// An engine on the recording context for benchmarks that measure the engine's
// own CPU work; vertex data is not kept, so long runs do not grow.
#include <memory>
#include <optional>
#include <string>

#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/system/EventLoop.h"

namespace benchsupport {

inline std::unique_ptr<engine::core::Engine> startRecordingEngine() {
    using engine::core::Engine;
    auto stage3D = std::make_shared<runtime::Stage3D>();
    stage3D->setContextFactory([](const std::string&, const std::string& profile) {
        auto context = std::make_shared<runtime::RecordingContext3D>(profile);
        context->setKeepsVertexData(false);
        return context;
    });
    auto nativeStage = std::make_shared<runtime::Stage>(640, 960);
    auto engine = std::make_unique<Engine>(Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
                                           std::nullopt, stage3D, "auto", "baseline");
    for (int i = 0; i < 4; ++i) runtime::EventLoop::instance().runPending();
    return engine;
}

// The same on stages the benchmark keeps for dispatching frames itself, started
// and idle; `recorder` (when given) gets the context to read or clear its records.
inline std::unique_ptr<engine::core::Engine> startRecordingEngine(const std::shared_ptr<runtime::Stage>& nativeStage,
                                                                  const std::shared_ptr<runtime::Stage3D>& stage3D,
                                                                  runtime::RecordingContext3D** recorder = nullptr) {
    using engine::core::Engine;
    stage3D->setContextFactory([recorder](const std::string&, const std::string& profile) {
        auto context = std::make_shared<runtime::RecordingContext3D>(profile);
        context->setKeepsVertexData(false);
        if (recorder) *recorder = context.get();
        return context;
    });
    auto engine = std::make_unique<Engine>(Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
                                           std::nullopt, stage3D, "auto", "baseline");
    runtime::EventLoop::instance().runUntilIdle();
    engine->start();
    return engine;
}

}  // namespace benchsupport
