/*
 * Checks the pair of mirrored touch markers: where they stand, how their texture is drawn at two
 * content scales, and how the touch processor creates and disposes them as multitouch simulation
 * is switched. Tests call start() first, which builds an engine on a recording context so that
 * texture uploads can be inspected as plain pixels. The content scale is read through the static
 * Engine interface, so engines are set up and taken down one after another.
 */
#include "display/events/TouchMarker.h"

#include <gtest/gtest.h>

#include <memory>

#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/TouchProcessor.h"
#include "display/textures/Texture.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/textures/TextureBase.h"

namespace {

using engine::core::Engine;
using engine::events::TouchMarker;

// An engine on a recording context whose viewport is `scale` times its stage.
class TouchMarkerTest : public ::testing::Test {
protected:
    // The viewport grows with the scale while the stage is set back to 480 x 320, and their ratio
    // is the content scale factor: at scale 2 it is 960 / 480 = 2.
    void start(double scale) {
        auto nativeStage = std::make_shared<runtime::Stage>(static_cast<int>(480 * scale), static_cast<int>(320 * scale));
        auto stage3D = std::make_shared<runtime::Stage3D>();
        stage3D->setContextFactory([this](const std::string&, const std::string& profile) {
            auto context = std::make_shared<runtime::RecordingContext3D>(profile);
            // A plain pointer without ownership, for reading the uploads; the context itself goes
            // to the caller of the factory. The next start() overwrites it.
            recording = context.get();
            return context;
        });
        engine = std::make_unique<Engine>(Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
                                          std::nullopt, stage3D, "auto", "baseline");
        engine->stage()->setStageWidth(480);
        engine->stage()->setStageHeight(320);
        // Works off what the start has queued, so a test begins with a settled engine.
        runtime::EventLoop::instance().runUntilIdle();
    }

    void TearDown() override {
        // The engine may be gone already, as the texture test resets it itself.
        if (engine) engine->dispose();
        engine.reset();
        // The loop is shared by the process; work left in it would run in the next test.
        runtime::EventLoop::instance().reset();
    }

    std::unique_ptr<Engine> engine;
    runtime::RecordingContext3D* recording = nullptr;
};

TEST_F(TouchMarkerTest, MockMarkerIsTheRealOneMirroredAboutTheCentre) {
    start(1);
    TouchMarker marker;
    EXPECT_EQ(marker.realX(), 0);
    EXPECT_EQ(marker.mockY(), 0);
    EXPECT_EQ(marker.center(), runtime::Point(0, 0));

    // The mock position is twice the centre minus the real one: 2 * 240 - 100 = 380 and 2 * 160 -
    // 50 = 270.
    marker.moveCenter(240, 160);
    marker.moveMarker(100, 50);
    EXPECT_EQ(runtime::Point(marker.realX(), marker.realY()), runtime::Point(100, 50));
    EXPECT_EQ(runtime::Point(marker.mockX(), marker.mockY()), runtime::Point(380, 270));

    // With the centre, both markers move by the same amount.
    marker.moveMarker(110, 50, true);
    EXPECT_EQ(marker.center(), runtime::Point(250, 160));
    EXPECT_EQ(runtime::Point(marker.mockX(), marker.mockY()), runtime::Point(390, 270));

    // Without the flag the centre stays put. Moving the centre in turn leaves the real marker at
    // (100, 50), so only the mock one jumps, to 0 - 100 and 0 - 50.
    marker.moveMarker(100, 50);
    marker.moveCenter(0, 0);
    EXPECT_EQ(runtime::Point(marker.realX(), marker.realY()), runtime::Point(100, 50));
    EXPECT_EQ(runtime::Point(marker.mockX(), marker.mockY()), runtime::Point(-100, -50));
}

TEST_F(TouchMarkerTest, TextureFollowsTheContentScaleFactor) {
    struct Case {
        double scale;
        int pixels;
    };
    // Scale 2 needs 64 pixels to cover the same 32 points, so the marker keeps its size on the
    // stage and gains detail.
    for (const Case& c : {Case{1, 32}, Case{2, 64}}) {
        SCOPED_TRACE(c.scale);
        start(c.scale);
        ASSERT_DOUBLE_EQ(Engine::contentScaleFactor(), c.scale);
        // Made after start(), since the texture's pixel size depends on the current scale factor.
        auto marker = std::make_shared<TouchMarker>();
        EXPECT_DOUBLE_EQ(marker->texture()->nativeWidth(), c.pixels);
        EXPECT_DOUBLE_EQ(marker->texture()->width(), 32);
        auto* image = marker->getChildAt(1);
        EXPECT_DOUBLE_EQ(image->width(), 32);
        // Half of 32, so the image is positioned by its middle.
        EXPECT_DOUBLE_EQ(image->pivotX(), 16);
        EXPECT_FALSE(image->touchable());
        // The rim is opaque white; the corners stay clear.
        const auto& upload = recording->uploads().back();
        // The latest upload is taken to be the marker's, so nothing else may upload a texture
        // between its creation and this check.
        int side = upload.width;
        EXPECT_EQ(upload.pixels[0] >> 24, 0u);
        // Middle row, 12 points right of the middle column: at scale 1 that is 16 * 32 + 16 + 12 =
        // 540, at scale 2 it is 32 * 64 + 32 + 24 = 2104. The top byte is alpha, and the limit
        // below full leaves room for a soft edge.
        uint32_t rim = upload.pixels[static_cast<size_t>(side / 2) * side + side / 2 + static_cast<int>(12 * c.scale)];
        EXPECT_GT(rim >> 24, 0xC0u);
        marker->dispose();
        engine->dispose();
        engine.reset();
    }
}

TEST_F(TouchMarkerTest, SimulationMakesOneMarkerAndDisposesItWhenTurnedOff) {
    start(1);
    engine->setSimulateMultitouch(true);
    // Turning it on again must keep the existing marker instead of adding a second to the stage.
    engine->setSimulateMultitouch(true);
    auto* processor = engine->touchProcessor();
    ASSERT_NE(processor->touchMarker(), nullptr);
    int markers = 0;
    for (int i = 0; i < engine->stage()->numChildren(); ++i)
        if (dynamic_cast<TouchMarker*>(engine->stage()->getChildAt(i))) ++markers;
    EXPECT_EQ(markers, 1);

    // This extra owner keeps the marker alive after the processor lets go of it, so its parent and
    // texture can still be examined.
    std::shared_ptr<TouchMarker> marker =
        std::static_pointer_cast<TouchMarker>(processor->touchMarker()->shared_from_this());
    engine->setSimulateMultitouch(false);
    EXPECT_EQ(processor->touchMarker(), nullptr);
    EXPECT_EQ(marker->parent(), nullptr);
    EXPECT_TRUE(marker->texture()->base()->isDisposed());
}

}  // namespace
