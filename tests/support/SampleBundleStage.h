/*
 * A gtest fixture that builds an engine on a 640 by 960 stage for each test, fills the texture,
 * style, asset and font registries from the bundle's files, and empties them again afterwards.
 * SetUp points the application root at the bundle and resets shared singletons before the engine
 * is made, then registers the skin only once a GPU context exists. Test bodies draw through
 * stage() and check the result with shoot(), which can also save the picture. TearDown runs even
 * when SetUp skipped, so it has to cope with a half-built fixture.
 */
#pragma once
// Pictures of real screens: the engine on the headless GPU at the game's size
// over the generated sample bundle, with what start-up registers from it (the
// UI atlas in the texture manager and the asset store, the style sheet, the
// bitmap font). Skips where there is no headless GPU. Needs VELMORA_SAMPLE_BUNDLE.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/support/GameFolders.h"
#include "tests/support/TempDir.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace testui {

class SampleBundleStage : public ::testing::Test {
protected:
    static constexpr const char* UI = "ui";
    static constexpr const char* kFont = "QV_Font";

    static std::filesystem::path bundlePath() { return VELMORA_SAMPLE_BUNDLE; }
    static std::string readBundle(const std::string& relative) {
        // A file that cannot be opened reads as an empty string, not as an error.
        std::ifstream in(bundlePath() / relative, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Null when the bytes do not decode as an image.
    static std::shared_ptr<engine::textures::Texture> textureOf(const std::string& relative) {
        std::string bytes = readBundle(relative);
        auto decoded = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        return decoded ? engine::textures::Texture::fromBitmapData(decoded.bitmap, false) : nullptr;
    }

    void SetUp() override {
        // Trace lines are dropped during the test; the handler that was in place is kept so that
        // TearDown can put it back.
        mTrace = runtime::setTraceHandler([](const std::string&) {});
        testsupport::enterGameFolders(folders, user);
        runtime::File::setApplicationRoot(bundlePath().string());
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        stage3D = std::make_shared<runtime::Stage3D>();
        nativeStage = std::make_shared<runtime::Stage>(640, 960);
        engineInstance = std::make_unique<engine::core::Engine>(
            engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
            runtime::Rectangle(0, 0, 640, 960), stage3D, "auto", "baseline");
        // Work queued by the engine's start gets four passes of the loop; a context that arrives
        // through the loop must be there by then, or the test skips.
        for (int i = 0; i < 4; ++i) runtime::EventLoop::instance().runPending();
        // The skip returns from SetUp here, so the test body does not run and no atlas, style
        // sheet or font has been registered when TearDown follows.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no headless GPU context";
        using common::uiComponents::manager::CssManager;
        using common::uiComponents::manager::TextureManager;
        TextureManager::resetInstance();
        CssManager::resetInstance();
        // The parsed XML is a temporary that ends with this statement, and nothing here keeps it,
        // so the raw pointer serves the constructor only.
        auto ui = std::make_shared<engine::textures::TextureAtlas>(
            textureOf("Assets/Ui/skin/uiTexture.png"),
            runtime::XML::parse(readBundle("Assets/Ui/skin/uiTexture.xml")).get());
        // The texture manager and the asset store share this one atlas object under the same key,
        // so lookups through either reach the same textures.
        TextureManager::instance().addTextureAtls(UI, ui);
        TextureManager::instance().initUiAtls(UI);
        GameBase::AssetsMgr::GAssetsMgr::getInstance()->addTextureAtlas(UI, ui);
        CssManager::instance().initCss(runtime::XML::parse(readBundle("Assets/Ui/skin/uiCss.xml")));
        auto font = std::make_shared<engine::text::BitmapFont>(
            textureOf("Assets/font/QV_Font.png"), runtime::XML::parse(readBundle("Assets/font/QV_Font.fnt")).get());
        engine::text::TextField::registerBitmapFont(font, kFont);
    }
    void TearDown() override {
        // After a skip the font was not registered, hence the lookup before removing it.
        if (engine::text::TextField::getBitmapFont(kFont)) engine::text::TextField::unregisterBitmapFont(kFont);
        // The singletons are reset while the engine still exists, so what they let go of is
        // released before dispose.
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        GameBase::LoadMgr::FileLoader::resetInstance();
        common::uiComponents::manager::TextureManager::resetInstance();
        common::uiComponents::manager::CssManager::resetInstance();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        if (engineInstance) engineInstance->dispose();
        engineInstance.reset();
        testsupport::leaveGameFolders();
        // Restored last, so that trace lines raised by the teardown itself are still swallowed.
        runtime::setTraceHandler(mTrace);
    }

    // Needs a constructed engine, which a test body has because it runs only after SetUp got
    // through.
    engine::display::Stage& stage() { return *engineInstance->stage(); }

    // The stage's picture, written to the folder VELMORA_SCREENS names when set;
    // of every `step`-th pixel in both directions more than `atLeast` must differ
    // from the top-left one (a screen of one colour drew nothing).
    void shoot(const std::string& name, int atLeast, int step = 8) {
        std::shared_ptr<runtime::BitmapData> picture = stage().drawToBitmapData();
        // A failed assertion leaves shoot() only; the calling test carries on.
        ASSERT_TRUE(picture);
        if (const char* folder = std::getenv("VELMORA_SCREENS")) {
            std::filesystem::create_directories(folder);
            std::vector<uint8_t> png = runtime::ImageCodec::encodePng(*picture);
            // The temporary stream is flushed and closed at the end of the statement. Saving comes
            // before the pixel check, so a picture that fails it can still be looked at.
            std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        const uint32_t first = picture->getPixel32(0, 0);
        int other = 0;
        // At 640 by 960 with step 8 this samples 80 * 120 = 9600 pixels. The corner is one of them
        // and equals itself, so the count reaches 9599 at most.
        for (int y = 0; y < picture->height(); y += step)
            for (int x = 0; x < picture->width(); x += step) other += picture->getPixel32(x, y) != first;
        EXPECT_GT(other, atLeast) << name;
    }

    // Both folders outlive TearDown, which leaves them before their destructors delete them.
    testsupport::TempDir folders, user;
    runtime::TraceHandler mTrace;
    std::shared_ptr<runtime::Stage3D> stage3D;
    std::shared_ptr<runtime::Stage> nativeStage;
    std::unique_ptr<engine::core::Engine> engineInstance;
};

}  // namespace testui
