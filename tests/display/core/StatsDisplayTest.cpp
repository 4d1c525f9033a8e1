// The statistics overlay: placement through the engine, deferral until the root
// exists, and the text it refreshes twice a second.
#include "display/core/StatsDisplay.h"

#include <gtest/gtest.h>

#include "display/events/EnterFrameEvent.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/system/System.h"
#include "tests/display/support/EngineFixture.h"

using engine::core::StatsDisplay;
using engine::events::EnterFrameEvent;
using engine::events::Event;

namespace {

class StatsDisplayTest : public testdisplay::EngineFixture {
protected:
    // Dereferences without a check, so showStatsAt() must have been called and the root must
    // exist.
    StatsDisplay& stats() { return *engine().statsDisplay(); }

    // Sends the event to the overlay alone, so its counters advance by exactly the given seconds
    // and the engine renders nothing in between.
    void frames(int count, double passedTime) {
        for (int i = 0; i < count; ++i) {
            EnterFrameEvent event(Event::ENTER_FRAME, passedTime);
            stats().dispatchEvent(&event);
        }
    }
    std::string line(int index) {
        std::string text = stats().textField().text();
        size_t start = 0;
        // Each step lands just behind a newline. For the last line the search finds no end, and
        // the huge count that results makes substr() run to the end of the text.
        for (int i = 0; i < index; ++i) start = text.find('\n', start) + 1;
        return text.substr(start, text.find('\n', start) - start);
    }
};

}  // namespace

TEST_F(StatsDisplayTest, PlacedAtCornersAndCentres) {
    startEngine(true, 960, 640);
    engine().showStatsAt("right", "bottom", 2);
    ASSERT_TRUE(engine().showStats());
    EXPECT_EQ(stage().getChildIndex(engine().statsDisplay()), stage().numChildren() - 1);
    auto bounds = stats().getBounds(&stage());
    EXPECT_DOUBLE_EQ(bounds.x + bounds.width, 960);
    EXPECT_DOUBLE_EQ(bounds.y + bounds.height, 640);

    engine().showStatsAt("center", "middle", 1.5);
    // The cast drops the fraction, so a centred overlay sits on a whole pixel.
    EXPECT_EQ(stats().x(), static_cast<int>((960 - stats().width()) / 2));
    EXPECT_EQ(stats().y(), static_cast<int>((640 - stats().height()) / 2));

    // Hidden, it is moved but not shown again until showStats is set.
    engine().setShowStats(false);
    EXPECT_FALSE(stats().parent());
    engine().showStatsAt("left", "top", 1);
    EXPECT_FALSE(engine().showStats());
    EXPECT_EQ(stats().x(), 0);
    engine().setShowStats(true);
    EXPECT_TRUE(engine().showStats());
}

TEST_F(StatsDisplayTest, CallsBeforeTheContextWaitForTheRootInOrder) {
    engine::core::Engine::setHandleLostContext(false);
    stage3D = std::make_shared<runtime::Stage3D>();
    stage3D->setContextFactory([](const std::string&, const std::string& p) {
        return std::make_shared<runtime::RecordingContext3D>(p);
    });
    nativeStage = std::make_shared<runtime::Stage>(960, 640);
    // The engine is built by hand so that the calls come before the event loop has run: with no
    // context there is no root yet, and both must be kept until pumpRuntime().
    engineInstance = std::make_unique<engine::core::Engine>(rootClass(), nativeStage,
                                                            runtime::Rectangle(0, 0, 960, 640), stage3D);
    engine().showStatsAt("right", "top", 1);
    engine().showStatsAt("left", "bottom", 1);
    EXPECT_FALSE(engine().statsDisplay());
    testdisplay::pumpRuntime();
    ASSERT_TRUE(engine().statsDisplay());
    EXPECT_EQ(stats().x(), 0);  // the second call decides
    EXPECT_DOUBLE_EQ(stats().y(), 640 - stats().height());
}

TEST_F(StatsDisplayTest, TextShowsRatesMemoryDrawsAndTextures) {
    startEngine();
    engine().showStatsAt();
    stats().setDrawCount(7);
    EXPECT_EQ(line(0), "FPS: 0.0");  // refreshed on going on stage
    // A tenth of a second is less than the refresh interval, so the text is renewed by update()
    // and not by this frame.
    frames(1, 0.1);
    stats().update();                // mid-interval refresh: draws not yet reduced
    EXPECT_EQ(line(2).rfind("DRW: ", 0), 0u);

    // One frame more than half a second needs: 31 / 60 is about 0.517 s and 61 / 120 about 0.508
    // s, which avoids a sum that rounds to just under 0.5. A rate of 100 or more loses its
    // decimal.
    struct Case {
        int frames;
        double passedTime;
        const char* fps;
    } cases[] = {{31, 1.0 / 60, "FPS: 60.0"}, {61, 1.0 / 120, "FPS: 120"}};
    for (const Case& c : cases) {
        engine().setShowStats(false);
        engine().setShowStats(true);  // counting restarts on stage
        stats().setDrawCount(7);
        frames(c.frames, c.passedTime);
        EXPECT_EQ(line(0), c.fps);
        EXPECT_EQ(line(2), "DRW: 5");  // its own two draws left out
    }
    EXPECT_GT(stats().memory(), 0);
    EXPECT_EQ(line(1).rfind("MEM: ", 0), 0u);
    EXPECT_EQ(line(3).rfind("TEX: ", 0), 0u);
    EXPECT_GT(runtime::System::totalMemory(), 0u);

    // The engine hands over the draw count of every rendered frame.
    engine().render();
    EXPECT_EQ(stats().drawCount(), support().drawCount());
}

TEST_F(StatsDisplayTest, TextureMemoryCountsCompressedTexturesAsUploaded) {
    // A 64 x 64 file with DXT1 blocks only (one level; the storage holds all seven).
    std::vector<uint8_t> file = {'A', 'T', 'F', 0, 0, 0, 3, 6, 6, 1, 0, 0x08, 0x00};
    // A 64 x 64 level has 16 x 16 = 256 blocks of 4 x 4 pixels, at 8 bytes each.
    file.resize(file.size() + 256 * 8, 0x00);
    file.insert(file.end(), {0, 0, 0, 0, 0, 0});  // no PVRTC, no ETC1
    struct Case {
        std::vector<std::string> extensions;
        // Kept compressed, the seven levels are 343 blocks or 2,744 bytes, as the 2 x 2 and 1 x 1
        // levels still take a whole block. Decoded, they are 5,461 pixels of 4 bytes, 21,844 in
        // all.
        uint64_t bytes;
    } cases[] = {
        {{"GL_EXT_texture_compression_s3tc"}, (256 + 64 + 16 + 4 + 1 + 1 + 1) * 8},  // blocks as they are
        {{}, (4096 + 1024 + 256 + 64 + 16 + 4 + 1) * 4},                            // decoded on the CPU
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extensions.size());
        // Set before startEngine(), because the context is created there.
        contextExtensions = c.extensions;
        startEngine();
        engine().showStatsAt();
        stats().update();
        // Taken with the overlay already showing, so textures that exist before this one cancel
        // out in the difference.
        const double before = stats().textureMemory();
        auto texture = engine::textures::Texture::fromAtfData(std::make_shared<runtime::ByteArray>(file));
        stats().update();
        EXPECT_NEAR(stats().textureMemory() - before, static_cast<double>(c.bytes) * 0.000000954, 1e-12);
        texture->dispose();
        // Called by hand so that the next case starts with a new engine and context. The framework
        // calls it once more after the test, so it must bear being run twice.
        TearDown();
    }
}
