/*
 * Checks how the loader recognises the operating system, scales and centres its logo, and gives
 * way to the update screen. The helper replaces the device profile shared by the whole process, so
 * it has to be called before the loader step that reads it. The last test sends the show event by
 * hand instead of running an update.
 */
#include <gtest/gtest.h>

#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/system/Capabilities.h"
#include "tests/core/GameBase/StartGame/BootFlowFixture.h"

namespace {

class GameLoaderTest : public BootFlowFixture {
protected:
    void screen(int w, int h, const std::string& os = "iPhone OS 7") {
        runtime::DeviceProfile p = runtime::DeviceProfile::ios();
        p.screenResolutionX = w;
        p.screenResolutionY = h;
        p.os = os;
        runtime::Capabilities::setProfile(p);
    }
};

}  // namespace

TEST_F(GameLoaderTest, OperatingSystemTypeFromTheFirstWordFound) {
    // The first text holds two known words and Windows wins. "OS" alone is not enough for iOS, as
    // "Mac OS" shows.
    const std::pair<const char*, int> cases[] = {{"Windows 10 Linux", GameLoader::OS_WINDOWS},
                                                 {"Linux 5.10", GameLoader::OS_ANDROID},
                                                 {"iPhone OS 7.1", GameLoader::OS_IOS},
                                                 {"Mac OS", GameLoader::OS_OTHER}};
    for (const auto& [os, type] : cases) {
        screen(640, 960, os);
        GameLoader::InitOSInfo();
        EXPECT_EQ(GameLoader::OSType, type) << os;
    }
}

TEST_F(GameLoaderTest, LogoIsScaledBySmallerRatioAndCentredOnAWhiteStage) {
    struct Case {
        int w, h;
        double scale;
    };
    // The ratios are taken against an upright 640 by 960. 1536x2048 gives the smaller of 2.4 and
    // 2.133; 1136x640 is measured as 640x1136 and gives 1, though the logo is still centred on the
    // sides as they are.
    for (const Case& c : {Case{640, 1136, 1.0}, Case{1536, 2048, 2048.0 / 960}, Case{1136, 640, 1.0}}) {
        SCOPED_TRACE(c.w);
        loader.reset();
        resetBoot();
        screen(c.w, c.h);
        boot();
        ASSERT_TRUE(loader->logo);
        EXPECT_DOUBLE_EQ(loader->logo->scaleX(), c.scale);
        // The shift halves a whole number and rounds down, for a negative margin too.
        EXPECT_EQ(loader->logo->x(), static_cast<int32_t>(c.w - loader->logo->width()) >> 1);
        EXPECT_EQ(loader->logo->y(), static_cast<int32_t>(c.h - loader->logo->height()) >> 1);
        EXPECT_EQ(stage->color(), 0xFFFFFFu);
        EXPECT_EQ(stage->align(), "TL");
        EXPECT_EQ(GameLoader::RUN_TIME_HOME_DIR, Config::ConfigManager::localStoreFolder());
    }
}

TEST_F(GameLoaderTest, ShowRemovesTheLogoAndTurnsTheStageBlackWithoutPlacingTheScreen) {
    boot();
    runtime::Event show(GameBase::StartGame::UpdateLoading::SHOW);
    loader->updateScreen()->dispatchEvent(show);
    EXPECT_TRUE(loader->updateScreen()->visible());
    EXPECT_FALSE(loader->contains(loader->logo.get()));
    EXPECT_FALSE(loader->contains(loader->updateScreen().get()));
    EXPECT_EQ(stage->color(), 0u);
}
