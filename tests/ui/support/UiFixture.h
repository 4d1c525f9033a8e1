/*
 * Surrounds each test with freshly reset process-wide UI services. A test calls startUi() itself,
 * which clears the dispatcher, asset store and managers, starts the engine and then loads the
 * fixture atlas and styles into them; TearDown() clears the same services before the engine goes.
 * Sound requests sent through the dispatcher are collected in `sounds`, where a test can read
 * them.
 */
#pragma once
// The UI tests' world: an engine (recording context, or the headless GPU for
// pictures), a fresh asset store and bus, and the fixture UI atlas and style
// sheet registered the way start-up registers them ("ui").
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/events/TouchProcessor.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/lang/XML.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/display/support/EngineFixture.h"
#include "tests/support/TestEnv.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace testui {

class UiFixture : public testdisplay::EngineFixture {
protected:
    static constexpr const char* UI = "ui";

    // recording false: the headless GPU context, for pictures.
    void startUi(bool recording = true, double width = 320, double height = 480) {
        // These instances outlive a single test, so they are emptied before anything new is
        // registered.
        common::Events::GameDispatcher::dispose();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        common::uiComponents::manager::TextureManager::resetInstance();
        common::uiComponents::manager::CssManager::resetInstance();
        startEngine(recording, width, height);
        // Without a context the set-up ends here: `atlas` stays null, no styles are loaded and
        // `sounds` records nothing.
        if (!engine::core::Engine::context()) return;
        atlas = loadAtlas();
        // The store and the texture manager share this one atlas under the same name.
        store().addTextureAtlas(UI, atlas);
        auto& textures = common::uiComponents::manager::TextureManager::instance();
        textures.addTextureAtls(UI, atlas);
        // Takes only the name, so the atlas is registered under it first.
        textures.initUiAtls(UI);
        common::uiComponents::manager::CssManager::instance().initCss(runtime::XML::parse(readFixture("uiCss.xml")));
        // Subscribed after the dispatcher was disposed above. The listener captures this fixture,
        // so mSubs must let go of it before the fixture dies.
        mSubs += common::Events::GameDispatcher::addNotify(
            common::Events::EffectMessage::PlaySoundEffect, runtime::Listener([this](runtime::Event* e) {
                // The cast is unchecked: whoever sends this notification has to send a ParamEvent.
                auto* event = static_cast<common::Events::ParamEvent*>(e);
                sounds.push_back(event->param.get("soundId").toInt());
            }));
    }

    void TearDown() override {
        // Unsubscribes first, while the dispatcher still exists and before the other services are
        // reset.
        mSubs.clear();
        common::uiComponents::manager::TextureManager::resetInstance();
        common::uiComponents::manager::CssManager::resetInstance();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        common::Events::GameDispatcher::dispose();
        EngineFixture::TearDown();
    }

    static std::string readFixture(const std::string& name) {
        // Binary mode keeps the PNG bytes unchanged. A file that cannot be opened gives an empty
        // string, not an error.
        std::ifstream in(testsupport::fixturePath("ui/" + name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    static std::shared_ptr<runtime::BitmapData> decode(const std::string& bytes) {
        auto result = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        return result.bitmap;
    }

    static std::shared_ptr<engine::textures::TextureAtlas> loadAtlas() {
        auto texture = engine::textures::Texture::fromBitmapData(decode(readFixture("uiTexture.png")), false);
        auto xml = runtime::XML::parse(readFixture("uiTexture.xml"));
        return std::make_shared<engine::textures::TextureAtlas>(texture, xml.get());
    }

    // Fetch it anew after startUi(), which replaces the instance; a kept reference would point at
    // the old one.
    GameBase::AssetsMgr::GAssetsMgr& store() { return *GameBase::AssetsMgr::GAssetsMgr::getInstance(); }

    // Queues and processes one step of finger 0. A tap takes two calls, begin and end, and so 0.2
    // seconds of touch time.
    void touch(const char* phase, double x, double y) {
        engine().touchProcessor()->enqueue(0, phase, x, y);
        engine().touchProcessor()->advanceTime(0.1);
    }

    std::shared_ptr<engine::textures::TextureAtlas> atlas;
    // Sound ids in the order they were requested; startUi() does not empty the list.
    std::vector<int> sounds;
    runtime::Subscriptions mSubs;
};

}  // namespace testui
