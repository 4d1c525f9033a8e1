#pragma once
// Module views over the asset store on the headless GPU: the bundle holds a
// small atlas under the UI folder and a few single pictures, the load queue
// starts empty, and the busy indicator can be made as start-up makes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Stage.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tests/core/StoreWithEngine.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/Loading.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/style/ButtonStyle.h"

namespace testui {

class ModuleViewFixture : public StoreWithEngine {
public:
    static constexpr const char* kAtlasXml =
        "<TextureAtlas imagePath='sample.png'><SubTexture name='face' x='0' y='0' width='8' height='8'/>"
        "</TextureAtlas>";
    // The atlas as a view names it, its files and the name the store counts it under.
    static constexpr const char* kAtlasPng = "sample/sample.png";
    static constexpr const char* kAtlasFile = "sample/sample.xml";
    static constexpr const char* kAtlas = "Assets/Ui/sample/sample";
    static constexpr const char* kHead = "Assets/head/7.png";
    static constexpr const char* kIcon = "Assets/icon/3.png";

protected:
    void SetUp() override {
        StoreWithEngine::SetUp();
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no headless GPU context";
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        GameBase::WindowMgr::view::ModuleLoadQueue::OPEN_LOAD_MASK = false;
        StageManager::StageProxy::setGStage(engineInstance->stage().get());
        bundle.write(Config::ConfigManager::UI_FILE_PATH + kAtlasPng, pngOf(16, 8));
        bundle.write(Config::ConfigManager::UI_FILE_PATH + kAtlasFile, kAtlasXml);
        bundle.write(kHead, pngOf(100, 40));
        bundle.write(kIcon, pngOf(4, 4));
    }
    void TearDown() override {
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        GameBase::WindowMgr::view::ModuleLoadQueue::OPEN_LOAD_MASK = false;
        common::uiComponents::Loading::resetInstance();
        GameBase::LayerMgr::LayerMgr::TopLayer.reset();
        StageManager::StageProxy::setGStage(nullptr);
        StoreWithEngine::TearDown();
    }

    // The spinner's atlas in the store and the indicator made, with the mask open.
    void startMask() {
        GameBase::LayerMgr::LayerMgr::TopLayer = std::make_shared<engine::display::Sprite>();
        engineInstance->stage()->addChild(GameBase::LayerMgr::LayerMgr::TopLayer);
        auto texture = engine::textures::Texture::fromBitmapData(
            std::make_shared<runtime::BitmapData>(16, 8, true, 0xFF000000), false);
        auto xml = runtime::XML::parse(kAtlasXml);
        store().addTextureAtlas(store().getReflectName(common::uiComponents::Loading::SPINNER_PATH),
                                std::make_shared<engine::textures::TextureAtlas>(texture, xml.get()));
        GameBase::WindowMgr::view::ModuleLoadQueue::OPEN_LOAD_MASK = true;
        common::uiComponents::Loading::Init();
    }

    // A plain grey "ui" atlas and a nine-slice button style of this name on
    // it, so layouts can hold real buttons.
    static void buttonStyle(const std::string& name) {
        auto texture = engine::textures::Texture::fromBitmapData(
            std::make_shared<runtime::BitmapData>(16, 8, true, 0xFF808080), false);
        auto xml = runtime::XML::parse(kAtlasXml);
        auto& textures = common::uiComponents::manager::TextureManager::instance();
        textures.addTextureAtls("ui", std::make_shared<engine::textures::TextureAtlas>(texture, xml.get()));
        textures.initUiAtls("ui");
        auto look = std::make_shared<common::uiComponents::manager::style::ButtonStyle>();
        look->name = name;
        look->upSkin = look->downSkin = "face";
        look->rect = runtime::Rectangle(2, 2, 4, 4);
        common::uiComponents::manager::CssManager::addCss(name, look);
    }

    // Writes a layout file (zlib-compressed XML) under the UI folder.
    void writeLayout(const std::string& path, const std::string& xml) {
        runtime::ByteArray bytes;
        bytes.writeUTFBytes(xml);
        bytes.compress();
        bundle.write(Config::ConfigManager::UI_FILE_PATH + path, std::string(bytes.data().begin(), bytes.data().end()));
    }

    // Until the load queue, the store and the file loader have nothing in flight.
    bool idle() {
        return turnUntil([this] {
            auto loader = GameBase::LoadMgr::FileLoader::getInstance();
            return !GameBase::WindowMgr::view::ModuleLoadQueue::moduleLoading() && !store().isQueueBusy() &&
                   store().queuedFiles() == 0 && !loader->isCommonLoading() && loader->loadQueueLength() == 0;
        });
    }
    int32_t count(const std::string& name) { return store().getRerenceCount(name); }
};

}  // namespace testui
