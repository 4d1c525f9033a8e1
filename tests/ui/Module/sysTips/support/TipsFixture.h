#pragma once
// The tips' world: module views on the headless GPU with the layers they go on
// (top and tips, on the stage), the stage proxy's stage, fixed-metric glyphs
// (a character advances half its font size) and the load queue empty.
#include <memory>
#include <string>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "platform/runtime/text/FontEngine.h"
#include "tests/ui/GameBase/WindowMgr/view/support/ModuleViewFixture.h"
#include "ui/common/uiComponents/manager/CreatePanel.h"

namespace testui {

class TipsFixture : public ModuleViewFixture {
protected:
    void SetUp() override {
        previousFonts = runtime::FontEngine::setCurrent(std::make_shared<runtime::FixedMetricsFontEngine>());
        ModuleViewFixture::SetUp();
        if (IsSkipped()) return;
        common::uiComponents::manager::CreatePanel::resetAtlsName();
        using GameBase::LayerMgr::LayerMgr;
        LayerMgr::TopLayer = std::make_shared<engine::display::Sprite>();
        LayerMgr::TipsLayer = std::make_shared<engine::display::Sprite>();
        engineInstance->stage()->addChild(LayerMgr::TopLayer);
        engineInstance->stage()->addChild(LayerMgr::TipsLayer);
    }
    void TearDown() override {
        GameBase::LayerMgr::LayerMgr::TipsLayer.reset();
        ModuleViewFixture::TearDown();
        runtime::FontEngine::setCurrent(previousFonts);
    }

    // An atlas file pair under the UI folder ("main/main" for "main/main.png" and ".xml").
    void writeAtlas(const std::string& base) {
        bundle.write(Config::ConfigManager::UI_FILE_PATH + base + ".png", pngOf(16, 8));
        bundle.write(Config::ConfigManager::UI_FILE_PATH + base + ".xml", kAtlasXml);
    }
    // A layout of the given components under one root sprite at (x, y).
    void writeView(const std::string& path, const std::string& components, double x = 0, double y = 0) {
        writeLayout(path, "<?xml version='1.0' encoding='utf-8'?><view name='tip'><component type='Sprite' name='root' x='" +
                              std::to_string(x) + "' y='" + std::to_string(y) + "'>" + components +
                              "</component></view>");
    }
    static std::string label(const std::string& name, double x, double y, double width, int size = 20) {
        return "<component type='Label' name='" + name + "' text='' width='" + std::to_string(width) +
               "' height='30' x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' size='" +
               std::to_string(size) + "' color='0xFFFFFF' visible='true'/>";
    }
    static std::string bitmap(const std::string& name, double x, double y, double side = 30) {
        return "<component type='BitmapEx' name='" + name + "' texture='' x='" + std::to_string(x) + "' y='" +
               std::to_string(y) + "' width='" + std::to_string(side) + "' height='" + std::to_string(side) +
               "' scaleX='1' scaleY='1' visible='true'/>";
    }

    void touch(const char* phase, double x, double y) {
        engineInstance->touchProcessor()->enqueue(0, phase, x, y);
        engineInstance->touchProcessor()->advanceTime(0.1);
    }
    void tap(double x, double y) {
        touch(engine::events::TouchPhase::BEGAN, x, y);
        touch(engine::events::TouchPhase::ENDED, x, y);
    }
    // A touch in the phase on the object, dispatched to it alone (textureless
    // widgets of the fixture layouts have no area to hit).
    static void touchOn(engine::display::DisplayObject* target, const char* phase) {
        auto touch = std::make_shared<engine::events::Touch>(0);
        touch->setTarget(target);
        touch->setPhase(phase);
        engine::events::TouchEvent event(engine::events::TouchEvent::TOUCH,
                                         std::make_shared<const engine::events::TouchList>(engine::events::TouchList{touch}),
                                         false, false, true);
        target->dispatchEvent(event);
    }
    engine::display::Stage* stage3DStage() { return engineInstance->stage().get(); }
    static void tweens(double seconds) { engine::core::Engine::juggler()->advanceTime(seconds); }

    std::shared_ptr<runtime::FontEngine> previousFonts;
};

}  // namespace testui
