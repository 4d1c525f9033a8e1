#pragma once
// The asset store over an engine on the headless GPU context, on a manual clock,
// with files in the temporary bundle of CoreEnv.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/core/CoreEnv.h"
#include "tests/support/LoopWait.h"

class StoreWithEngine : public CoreEnv {
protected:
    void SetUp() override {
        CoreEnv::SetUp();
        common::Events::GameDispatcher::dispose();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        engine::core::Engine::setHandleLostContext(handleLostContext);
        stage3D = std::make_shared<runtime::Stage3D>();
        nativeStage = std::make_shared<runtime::Stage>(320, 480);
        startEngine();
    }
    // A new engine (and GPU context) on the same stages; the one before is disposed.
    void startEngine() {
        if (engineInstance) engineInstance->dispose();
        engineInstance = std::make_unique<engine::core::Engine>(
            engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
            runtime::Rectangle(0, 0, 320, 480), stage3D, "auto", "baseline");
        ASSERT_TRUE(turnUntil([] { return engine::core::Engine::context() != nullptr; }));
    }
    void TearDown() override {
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        if (engineInstance) engineInstance->dispose();
        engineInstance.reset();
        engine::core::Engine::setHandleLostContext(false);
        common::Events::GameDispatcher::dispose();
        CoreEnv::TearDown();
    }

    GameBase::AssetsMgr::GAssetsMgr& store() { return *GameBase::AssetsMgr::GAssetsMgr::getInstance(); }

    // Turns the loop, a millisecond of the manual clock per turn, so the queue's steps come due.
    bool turnUntil(const std::function<bool()>& done) {
        return testsupport::runLoopUntil([&] {
            if (done()) return true;
            clock->advance(1);
            return false;
        });
    }
    // Turns until the queue is idle and nothing is left in it.
    bool settle() {
        return turnUntil([this] { return !store().isQueueBusy() && store().queuedFiles() == 0; });
    }

    std::shared_ptr<GameBase::AssetsMgr::EnqueueNorm> track(
        const std::shared_ptr<GameBase::AssetsMgr::EnqueueNorm>& batch, std::vector<double>& ratios) {
        batch->setProgress([&ratios](double r) { ratios.push_back(r); });
        return batch;
    }

    // The bytes of a PNG file of one colour.
    static std::string pngOf(int width, int height, uint32_t argb = 0xFF3366CC) {
        runtime::BitmapData pixels(width, height, true, argb);
        std::vector<uint8_t> bytes = runtime::ImageCodec::encodePng(pixels);
        return std::string(bytes.begin(), bytes.end());
    }

    // Set before SetUp: the engine restores textures after a context loss.
    bool handleLostContext = false;
    runtime::ScopedManualClock clock;
    std::shared_ptr<runtime::Stage3D> stage3D;
    std::shared_ptr<runtime::Stage> nativeStage;
    std::unique_ptr<engine::core::Engine> engineInstance;
};
