#pragma once
// The tip registry's world for tests of code that shows tips: an engine on a
// recording context (the modal mask is a texture), a tips layer, and plain
// stand-in tips under "WarnTip" and "SaleTip" that keep their data, so a test
// reads what is shown through TipsManager::showing() without layout files.
#include <memory>
#include <string>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/support/FeatureStage.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace testui {

using StandInTip = testsupport::StandInTip;

class ScopedTips {
public:
    ScopedTips() {
        using common::uiComponents::manager::TipsManager;
        stage3D = std::make_shared<runtime::Stage3D>();
        stage3D->setContextFactory([](const std::string&, const std::string& profile) {
            return std::make_shared<runtime::RecordingContext3D>(profile);
        });
        nativeStage = std::make_shared<runtime::Stage>(640, 960);
        engine = std::make_unique<engine::core::Engine>(
            engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
            runtime::Rectangle(0, 0, 640, 960), stage3D, "auto", "baseline");
        for (int i = 0; i < 4; ++i) runtime::EventLoop::instance().runPending();
        TipsManager::clear();
        GameBase::LayerMgr::LayerMgr::TipsLayer = std::make_shared<engine::display::Sprite>();
        TipsManager::regist<StandInTip>("WarnTip");
        TipsManager::regist<StandInTip>("SaleTip");
    }
    ~ScopedTips() {
        common::uiComponents::manager::TipsManager::clear();
        GameBase::LayerMgr::LayerMgr::TipsLayer.reset();
        engine->dispose();
    }
    ScopedTips(const ScopedTips&) = delete;
    ScopedTips& operator=(const ScopedTips&) = delete;

private:
    std::shared_ptr<runtime::Stage3D> stage3D;
    std::shared_ptr<runtime::Stage> nativeStage;
    std::unique_ptr<engine::core::Engine> engine;
};

}  // namespace testui
