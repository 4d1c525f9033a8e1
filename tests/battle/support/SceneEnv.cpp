#include "tests/battle/support/SceneEnv.h"

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "core/GameBase/SoundMgr/SoundXMLDataProxy.h"
#include "display/animation/Juggler.h"
#include "display/display/Sprite.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/geom/Rectangle.h"
#include "tests/support/AtfBytes.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace battletest {

void SceneEnv::SetUp() {
    BattleEnv::SetUp();
    previousFonts = runtime::FontEngine::setCurrent(std::make_shared<runtime::FixedMetricsFontEngine>());
    using GameBase::SoundMgr::SoundXMLDataProxy;
    for (const char* table :
         {SoundXMLDataProxy::MUSIC_INFO_FILE, SoundXMLDataProxy::MUSIC_RANDOM_FILE, SoundXMLDataProxy::SCENE_MAP_FILE})
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + table, "<root/>");
    GameBase::AssetsMgr::GAssetsMgr::resetInstance();
    GameBase::MinorFight::controller::StepHandOut::multiple =
        GameBase::MinorFight::controller::StepHandOut::START_MULTIPLE;
    engine::core::Engine::setHandleLostContext(false);
    stage3D = std::make_shared<runtime::Stage3D>();
    nativeStage = std::make_shared<runtime::Stage>(640, 960);
    engineInstance = std::make_unique<engine::core::Engine>(
        engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
        runtime::Rectangle(0, 0, 640, 960), stage3D, "auto", "baseline");
    ASSERT_TRUE(turnUntil([] { return engine::core::Engine::context() != nullptr; }));
}

void SceneEnv::TearDown() {
    GameBase::AssetsMgr::GAssetsMgr::resetInstance();
    common::uiComponents::manager::TextureManager::resetInstance();
    GameBase::SoundMgr::SoundMgr::resetInstance();
    GameBase::SoundMgr::SoundXMLDataProxy::resetInstance();
    GameBase::MinorFight::controller::StepHandOut::multiple =
        GameBase::MinorFight::controller::StepHandOut::START_MULTIPLE;
    if (engineInstance) engineInstance->dispose();
    engineInstance.reset();
    BattleEnv::TearDown();
    runtime::FontEngine::setCurrent(previousFonts);
}

bool SceneEnv::turnUntil(const std::function<bool()>& done) {
    return testsupport::runLoopUntil([&] {
        if (done()) return true;
        clock->advance(1);
        return false;
    });
}

bool SceneEnv::settle() {
    return turnUntil([this] { return !store().isQueueBusy() && store().queuedFiles() == 0; });
}

void SceneEnv::frame(double seconds) { engine::core::Engine::juggler()->advanceTime(seconds); }

void SceneEnv::writeAtlas(const std::string& atfPath, int frames, int w, int h, int mw, int mh, int fx, int fy) {
    bundle.write(atfPath, testsupport::atfBytes(5, 7, 1)->toString());
    std::string xml = "<TextureAtlas>";
    for (int i = 0; i < frames; ++i)
        xml += "<SubTexture name='f_0" + std::to_string(i) + "' x='" + std::to_string(i * w) + "' y='0' width='" +
               std::to_string(w) + "' height='" + std::to_string(h) + "'/>";
    if (mw > 0)
        xml += "<SubTexture name='z_pos' x='0' y='100' width='" + std::to_string(mw) + "' height='" +
               std::to_string(mh) + "' frameX='" + std::to_string(fx) + "' frameY='" + std::to_string(fy) +
               "' frameWidth='" + std::to_string(mw) + "' frameHeight='" + std::to_string(mh) + "'/>";
    bundle.write(atfPath.substr(0, atfPath.size() - 3) + "xml", xml + "</TextureAtlas>");
}

void SceneEnv::writePng(const std::string& path, int w, int h) {
    runtime::BitmapData pixels(w, h, true, 0xFF3366CC);
    std::vector<uint8_t> bytes = runtime::ImageCodec::encodePng(pixels);
    bundle.write(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace battletest
