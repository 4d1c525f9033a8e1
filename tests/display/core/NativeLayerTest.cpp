// The native display list drawn over the engine's frame, and the screenshot of a frame.
#include "display/core/NativeLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "display/core/Engine.h"
#include "display/core/FrameCapture.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/display/NativeDisplay.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/display/Shape.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/text/StageText.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/text/TextField.h"
#include "platform/runtime/display3D/gles/GlesContext3D.h"

namespace {

using engine::core::Engine;

class NativeLayerTest : public ::testing::Test {
protected:
    void start(runtime::Stage3D::ContextFactory factory) {
        nativeStage->setColor(0x000000);
        stage3D->setContextFactory(std::move(factory));
        engine = std::make_unique<Engine>(Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
                                          std::nullopt, stage3D, "auto", "baseline");
        runtime::EventLoop::instance().runUntilIdle();
        engine->start();
    }
    void startRecording() {
        start([this](const std::string&, const std::string& profile) {
            auto context = std::make_shared<runtime::RecordingContext3D>(profile);
            recording = context.get();
            return context;
        });
    }
    void frame() {
        clock->advance(33);
        runtime::Event e(runtime::Event::ENTER_FRAME);
        nativeStage->dispatchEvent(e);
    }
    // A Stage3D error after the context exists: the message goes on the overlay.
    void showMessage(const std::string& text) {
        runtime::ErrorEvent error(runtime::ErrorEvent::ERROR, text, 1);
        stage3D->dispatchEvent(error);
    }

    void TearDown() override {
        if (engine) engine->dispose();
        engine.reset();
        runtime::EventLoop::instance().reset();
    }

    runtime::ScopedManualClock clock;
    std::shared_ptr<runtime::Stage> nativeStage = std::make_shared<runtime::Stage>(200, 100);
    std::shared_ptr<runtime::Stage3D> stage3D = std::make_shared<runtime::Stage3D>();
    std::unique_ptr<Engine> engine;
    runtime::RecordingContext3D* recording = nullptr;
};

TEST_F(NativeLayerTest, VisibleContentIsWhatPutsPixelsOnTheScreen) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<runtime::DisplayObject>()> make;
        bool visible;
    };
    auto shape = [] {
        auto s = std::make_shared<runtime::Shape>();
        s->graphics().beginFill(0xFF0000);
        s->graphics().drawRect(0, 0, 4, 4);
        return s;
    };
    std::vector<Case> cases = {
        {"empty sprite", [] { return std::make_shared<runtime::Sprite>(); }, false},
        {"empty shape", [] { return std::make_shared<runtime::Shape>(); }, false},
        {"filled shape", shape, true},
        {"hidden shape", [&] { auto s = shape(); s->setVisible(false); return s; }, false},
        {"transparent shape", [&] { auto s = shape(); s->setAlpha(0); return s; }, false},
        {"bitmap", [] { return std::make_shared<runtime::Bitmap>(std::make_shared<runtime::BitmapData>(2, 2)); }, true},
        {"bitmap without data", [] { return std::make_shared<runtime::Bitmap>(); }, false},
        {"empty text", [] { return std::make_shared<runtime::TextField>(); }, false},
        {"sprite holding a shape", [&] {
             auto s = std::make_shared<runtime::Sprite>();
             s->addChild(shape());
             return s;
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::core::NativeLayer::hasVisibleContent(*c.make()), c.visible);
    }
}

TEST_F(NativeLayerTest, OverlayIsDrawnEveryFrameAndUploadedOnlyWhenItChanges) {
    startRecording();
    frame();
    EXPECT_TRUE(recording->draws().empty());
    EXPECT_TRUE(recording->uploads().empty());

    showMessage("boom");
    recording->clearRecords();
    frame();
    frame();
    frame();
    EXPECT_EQ(recording->draws().size(), 3u);
    EXPECT_EQ(recording->uploads().size(), 1u);
    EXPECT_EQ(recording->presentCount(), 3);

    // A change is uploaded again; an empty overlay draws nothing.
    engine->nativeOverlay()->getChildAt(0)->setX(0);
    recording->clearRecords();
    frame();
    EXPECT_EQ(recording->uploads().size(), 1u);
    engine->nativeOverlay()->removeChildren();
    recording->clearRecords();
    frame();
    EXPECT_TRUE(recording->draws().empty());
}

TEST_F(NativeLayerTest, TheNativeTreeIsRasterisedOnlyAfterAChangeAndAChangedTextShowsInTheNextFrame) {
    startRecording();
    auto text = std::make_shared<runtime::TextField>();
    text->setBackground(true);
    text->setBackgroundColor(0x102030);
    text->setText("a");
    text->setWidth(40);
    text->setHeight(20);
    text->setX(10);
    text->setY(10);
    auto pixels = std::make_shared<runtime::BitmapData>(4, 4, true, 0xFF00FF00);
    auto bitmap = std::make_shared<runtime::Bitmap>(pixels);
    bitmap->setX(100);
    nativeStage->addChild(text);
    nativeStage->addChild(bitmap);
    const auto& layer = engine->nativeLayer();
    // The colour of the last upload's pixel at (x, y); 0 when nothing was uploaded.
    auto uploaded = [&](int x, int y) -> uint32_t {
        if (recording->uploads().empty()) return 0;
        const auto& up = recording->uploads().back();
        return up.pixels[static_cast<size_t>(y) * static_cast<size_t>(up.width) + static_cast<size_t>(x)];
    };
    frame();
    const uint32_t rastered = layer.rasterCount();
    const uint32_t before = uploaded(12, 12);
    EXPECT_NE(before, 0u);

    // Unchanged, or set to what it is: drawn from the kept picture.
    for (int i = 0; i < 3; ++i) {
        text->setX(10);
        recording->clearRecords();
        frame();
        EXPECT_EQ(recording->draws().size(), 1u);
        EXPECT_TRUE(recording->uploads().empty());
    }
    EXPECT_EQ(layer.rasterCount(), rastered);

    struct Case {
        const char* name;
        std::function<void()> change;
        int x, y;
    };
    const std::vector<Case> cases = {
        {"text background", [&] { text->setBackgroundColor(0xC08040); }, 12, 12},
        {"text", [&] { text->setText("b"); text->setBackgroundColor(0x405060); }, 12, 12},
        {"bitmap pixels", [&] { pixels->fillRect(pixels->rect(), 0xFFFF0000); }, 101, 1},
        {"place", [&] { bitmap->setY(30); }, 101, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t old = c.x == 12 ? uploaded(12, 12) : 0;
        c.change();
        recording->clearRecords();
        frame();
        EXPECT_EQ(layer.rasterCount(), rastered + 1 + static_cast<uint32_t>(&c - cases.data()));
        ASSERT_EQ(recording->uploads().size(), 1u);
        EXPECT_NE(uploaded(c.x, c.y), 0u);
        if (old) {
            EXPECT_NE(uploaded(c.x, c.y), old);
        }
    }
}

// A look that lasts a moment (the frame of a refused key) is drawn while it
// lasts and gone in the first frame after, though nothing else changes.
TEST_F(NativeLayerTest, AMomentaryLookShowsAndGoesWithoutAnotherChange) {
    startRecording();
    auto field = std::make_shared<runtime::StageText>();
    field->setStage(nativeStage.get());
    field->setViewPort(runtime::Rectangle(10, 20, 100, 16));
    field->setMaxChars(1);
    field->assignFocus();
    runtime::TextEvent typed(runtime::TextEvent::TEXT_INPUT, "a");
    nativeStage->dispatchInput(typed);
    frame();
    const auto& layer = engine->nativeLayer();
    // The frame's colour at the field's last pixel, in the last upload; 0 when none.
    auto edge = [&]() -> uint32_t {
        if (recording->uploads().empty()) return 0;
        const auto& up = recording->uploads().back();
        return up.pixels[static_cast<size_t>(35) * static_cast<size_t>(up.width) + 109] & 0xFFFFFF;
    };
    recording->clearRecords();
    runtime::TextEvent refused(runtime::TextEvent::TEXT_INPUT, "b");
    nativeStage->dispatchInput(refused);
    frame();
    EXPECT_EQ(edge(), runtime::TextField::REFUSAL_COLOR);
    recording->clearRecords();
    for (int i = 0; i * 33 <= runtime::TextField::REFUSAL_MS + 33; ++i) frame();
    ASSERT_FALSE(recording->uploads().empty());
    EXPECT_NE(edge(), runtime::TextField::REFUSAL_COLOR) << "still framed with the moment gone";
    const uint32_t settled = layer.rasterCount();
    recording->clearRecords();
    frame();
    frame();
    EXPECT_EQ(layer.rasterCount(), settled) << "drawn again with nothing changed";
}

TEST_F(NativeLayerTest, ScreenshotShowsTheEngineFrameWithTheOverlayOnTop) {
    try {
        runtime::GlesContext3D::createHeadless()->dispose(false);
    } catch (const runtime::Error& e) {
        GTEST_SKIP() << "No OpenGL ES 3 context through EGL on this machine: " << e.what();
    }
    start(nullptr);
    auto quad = std::make_shared<engine::display::Quad>(50, 100, 0xFF0000);
    engine->stage()->addChild(quad);
    showMessage("boom");
    frame();

    auto shot = engine::core::FrameCapture::capture(*engine);
    ASSERT_EQ(shot->width(), 200);
    EXPECT_EQ(shot->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(shot->getPixel32(195, 5), 0xFF000000u);
    // The message box: 150 wide, centred, on a dark red background.
    auto text = std::static_pointer_cast<runtime::TextField>(engine->nativeOverlay()->getChildAt(0));
    int left = static_cast<int>(text->x()) + 1, top = static_cast<int>(text->y()) + 1;
    EXPECT_EQ(left, 26);
    EXPECT_EQ(shot->getPixel32(left, top), 0xFF440000u);
}

TEST_F(NativeLayerTest, ScreenshotWithoutAContextShowsTheNativeLayerAlone) {
    start([](const std::string&, const std::string&) { return nullptr; });
    ASSERT_EQ(engine->getContext(), nullptr);
    frame();
    auto shot = engine::core::FrameCapture::capture(*engine);
    EXPECT_EQ(shot->getPixel32(0, 0), 0xFF000000u);
    auto text = std::static_pointer_cast<runtime::TextField>(engine->nativeOverlay()->getChildAt(0));
    EXPECT_EQ(shot->getPixel32(static_cast<int>(text->x()) + 1, static_cast<int>(text->y()) + 1), 0xFF440000u);
}

}  // namespace
