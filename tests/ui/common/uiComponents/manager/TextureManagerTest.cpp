// The registry of atlases: first registration wins, removal with and without
// disposal, the UI atlas and the error texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/lang/Error.h"
#include "tests/support/FakeTexture.h"
#include "tests/support/LogLines.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

using common::uiComponents::manager::TextureManager;
using engine::textures::TextureAtlas;

namespace {

// Checks a registry that maps names to texture atlases, with one registered atlas chosen to serve
// UI skins. Each helper object pairs an atlas with the fake texture behind it, so a test can read
// the dispose count after the registry has let the atlas go. Unknown names and regions give null,
// while an empty atlas name or a missing UI atlas throws. The registry is a singleton and is reset
// around each test.
struct Atlas {
    // The texture must stay declared before the atlas: members are initialised in declaration
    // order, and the atlas is built from the texture.
    std::shared_ptr<testdisplay::FakeTexture> texture = std::make_shared<testdisplay::FakeTexture>(64, 64);
    std::shared_ptr<TextureAtlas> atlas = std::make_shared<TextureAtlas>(texture);
    explicit Atlas(const char* region) { atlas->addRegion(region, runtime::Rectangle(0, 0, 8, 8)); }
};

class TextureManagerTest : public ::testing::Test {
protected:
    void SetUp() override { TextureManager::resetInstance(); }
    void TearDown() override { TextureManager::resetInstance(); }
    TextureManager& registry() { return TextureManager::instance(); }
};

}  // namespace

TEST_F(TextureManagerTest, FirstRegistrationWinsAndLookupsMissWithoutErrors) {
    // The region names differ so that a later lookup shows which of the two atlases answered.
    Atlas first("a"), second("b");
    registry().addTextureAtls("login", first.atlas);
    registry().addTextureAtls("login", second.atlas);
    EXPECT_EQ(registry().getTextureAtls("login"), first.atlas);
    EXPECT_NE(registry().getTexture("login", "a"), nullptr);
    EXPECT_EQ(registry().getTexture("login", "b"), nullptr);
    EXPECT_EQ(registry().getTexture("nowhere", "a"), nullptr);
    EXPECT_EQ(registry().getTextureAtls("nowhere"), nullptr);
    try {
        // An unknown name is an ordinary miss, but an empty one is an error. The try block is used
        // to compare the message, which ends in a space, and FAIL covers the case where nothing is
        // thrown.
        registry().getTextureAtls("");
        FAIL() << "an empty atlas name is refused";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "get textureAtls error ! ");
    }
    // The singleton already exists here, and building a second registry directly throws. Callers
    // go through instance().
    EXPECT_THROW(TextureManager(), runtime::Error);
}

TEST_F(TextureManagerTest, RemovalDisposesOnlyWhenAsked) {
    Atlas kept("a"), dropped("a");
    registry().addTextureAtls("view", kept.atlas);
    registry().delTextureAtls("view", false);
    EXPECT_EQ(registry().getTextureAtls("view"), nullptr);
    EXPECT_EQ(kept.texture->disposeCount, 0);
    EXPECT_NE(kept.atlas->getTexture("a"), nullptr);  // still usable by its owner

    // Removal without disposal must also free the name. If the old entry had stayed, this
    // registration would be ignored and the count below would remain 0.
    registry().addTextureAtls("view", dropped.atlas);
    registry().delTextureAtls("view", true);
    EXPECT_EQ(dropped.texture->disposeCount, 1);
    registry().delTextureAtls("view", true);  // no longer registered: nothing
    EXPECT_EQ(dropped.texture->disposeCount, 1);
}

TEST_F(TextureManagerTest, UiAtlasIsSetOnlyFromARegisteredName) {
    try {
        registry().getUiTexture("a");
        FAIL() << "no UI atlas yet";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "please init ui Texture ! com.engine.manager.TextureManager");
    }
    Atlas ui("a");
    registry().addTextureAtls("ui", ui.atlas);
    // An unknown name does not throw at this call. It leaves the registry without a UI atlas, so
    // the next skin lookup still fails.
    registry().initUiAtls("missing");
    EXPECT_THROW(registry().getUiTexture("a"), runtime::Error);
    registry().initUiAtls("ui");
    registry().initUiAtls("missing");  // keeps the UI atlas
    EXPECT_NE(registry().getUiTexture("a"), nullptr);
    // Once a UI atlas is set, a region it lacks is a null result and no longer an exception.
    EXPECT_EQ(registry().getUiTexture("b"), nullptr);

    registry().destory();
    // The atlas is held both under its name and as the UI atlas, yet its texture is disposed once.
    EXPECT_EQ(ui.texture->disposeCount, 1);
    EXPECT_EQ(TextureManager::uiAtls(), nullptr);
}

TEST_F(TextureManagerTest, ASkinTheUiAtlasLacksIsOneWarningPerName) {
    testsupport::LoggedLines log;
    // The warning is issued through this singleton, so it is reset first to start the count
    // without anything left from earlier tests, and again at the end.
    GameBase::AssetsMgr::GAssetsMgr::resetInstance();

    Atlas ui("a");
    registry().addTextureAtls("ui", ui.atlas);
    registry().initUiAtls("ui");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(registry().getUiTexture("CanvasSkin35"), nullptr);
    EXPECT_NE(registry().getUiTexture("a"), nullptr);
    size_t warnings = 0;
    // Each comparison adds 0 or 1, so the sum is the number of matching lines. Three failed
    // lookups of one name must give a total of 1.
    for (const std::string& line : log.lines)
        warnings += line.find("[GAssetsMgr] Missing texture: CanvasSkin35 (UI atlas)") != std::string::npos;
    EXPECT_EQ(warnings, 1u);

    GameBase::AssetsMgr::GAssetsMgr::resetInstance();
}
