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

// Nothing is built by SetUp(): each test picks its context by calling start() or startRecording()
// first, and until then the engine pointer is null.
class NativeLayerTest : public ::testing::Test {
protected:
    // Black is the colour the screenshot tests expect wherever nothing is drawn. The factory has
    // to be in place before the Engine is constructed with this Stage3D, and the event loop is
    // drained before start() so that queued work, such as the answer to a context request, is done
    // by then.
    void start(runtime::Stage3D::ContextFactory factory) {
        nativeStage->setColor(0x000000);
        stage3D->setContextFactory(std::move(factory));
        engine = std::make_unique<Engine>(Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
                                          std::nullopt, stage3D, "auto", "baseline");
        runtime::EventLoop::instance().runUntilIdle();
        engine->start();
    }
    void startRecording() {
        // The factory hands over ownership of the context and keeps just a raw pointer to it for
        // the tests. If it ran a second time, recording would point at the newer context.
        start([this](const std::string&, const std::string& profile) {
            auto context = std::make_shared<runtime::RecordingContext3D>(profile);
            recording = context.get();
            return context;
        });
    }
    // The clock moves before the event goes out, so whatever handles ENTER_FRAME sees 33 ms more
    // than in the frame before.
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

    // A test that skips before start() arrives here with no engine, hence the null check. The
    // engine is disposed before the event loop is reset, while the loop still holds its state.
    void TearDown() override {
        if (engine) engine->dispose();
        engine.reset();
        runtime::EventLoop::instance().reset();
    }

    // Members are destroyed in reverse order, so the manual clock, declared first, outlives both
    // stages and the engine. The engine comes after the stages it was given and goes before them.
    runtime::ScopedManualClock clock;
    std::shared_ptr<runtime::Stage> nativeStage = std::make_shared<runtime::Stage>(200, 100);
    std::shared_ptr<runtime::Stage3D> stage3D = std::make_shared<runtime::Stage3D>();
    std::unique_ptr<Engine> engine;
    // Not owned: it is valid while something else holds the context, and stays null in tests that
    // don't use startRecording().
    runtime::RecordingContext3D* recording = nullptr;
};

TEST_F(NativeLayerTest, VisibleContentIsWhatPutsPixelsOnTheScreen) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<runtime::DisplayObject>()> make;
        bool visible;
    };
    // The hidden and the transparent case start from this same filled square, so visibility or
    // alpha alone accounts for their different result.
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
             // A bare sprite counts as empty in the first case, so the true result here comes from
             // the child: the check has to go down the tree.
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
    // The records are emptied after the message is set, so the counts below cover three frames: a
    // draw and a present in each, and one upload for the new text.
    recording->clearRecords();
    frame();
    frame();
    frame();
    EXPECT_EQ(recording->draws().size(), 3u);
    EXPECT_EQ(recording->uploads().size(), 1u);
    EXPECT_EQ(recording->presentCount(), 3);

    // A change is uploaded again; an empty overlay draws nothing.
    engine->nativeOverlay()->getChildAt(0)->setX(0);
    // The box stood centred at x = 25, so moving it to 0 is a real change, and for a text that
    // means a new picture and a new upload.
    recording->clearRecords();
    frame();
    EXPECT_EQ(recording->uploads().size(), 1u);
    // The overlay itself stays in place with no children, which must bring the draws back to none.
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
    // The field covers x 10 to 50 and y 10 to 30, so the pixel (12, 12) compared below lies just
    // inside its background. The bitmap at x = 100 doesn't touch it.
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
    // The text is rasterised into a picture of the area; the bitmap (4 x 4) has a texture of its own.
    auto uploads = [&](bool ofBitmap) {
        // Uploads are told apart by width alone: 4 means the bitmap, and another width the text's
        // run. The picture of the run must therefore never be 4 wide.
        size_t n = 0;
        for (const auto& up : recording->uploads()) n += (up.width == 4) == ofBitmap;
        return n;
    };
    // The colour at (x, y) of the last upload of the text's run or of the bitmap; 0 when none.
    auto uploaded = [&](bool ofBitmap, int x, int y) -> uint32_t {
        const auto& all = recording->uploads();
        // Searched from the newest upload back, since one recording may hold several of the same
        // kind. The index is row times width plus column, so the coordinates count from the top
        // left corner of the uploaded picture.
        for (auto up = all.rbegin(); up != all.rend(); ++up)
            if ((up->width == 4) == ofBitmap)
                return up->pixels[static_cast<size_t>(y) * static_cast<size_t>(up->width) + static_cast<size_t>(x)];
        return 0;
    };
    frame();
    // The first frame has to rasterise, so its count is taken as the base and the later checks
    // look at the growth from here.
    const uint32_t rastered = layer.rasterCount();
    EXPECT_NE(uploaded(false, 12, 12), 0u);
    EXPECT_NE(uploaded(true, 1, 1), 0u);

    // Unchanged, or set to what it is: drawn from the kept pictures (the run, then the bitmap).
    for (int i = 0; i < 3; ++i) {
        // Setting the value it already has must not mark the tree as changed.
        text->setX(10);
        recording->clearRecords();
        frame();
        EXPECT_EQ(recording->draws().size(), 2u);
        EXPECT_TRUE(recording->uploads().empty());
    }
    EXPECT_EQ(layer.rasterCount(), rastered);

    struct Case {
        const char* name;
        std::function<void()> change;
        size_t runUploads, bitmapUploads;  // a texture is uploaded again only when its picture changed
    };
    // The cases build on one another and their order counts, because the raster count is checked
    // against the position in this list. The text case changes the background as well, so that the
    // compared pixel near the field's corner takes a new colour.
    const std::vector<Case> cases = {
        {"text background", [&] { text->setBackgroundColor(0xC08040); }, 1, 0},
        {"text", [&] { text->setText("b"); text->setBackgroundColor(0x405060); }, 1, 0},
        {"bitmap pixels", [&] { pixels->fillRect(pixels->rect(), 0xFFFF0000); }, 0, 1},
        {"place", [&] { bitmap->setY(30); }, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the records are cleared, because uploaded() sees nothing but recorded
        // uploads and gives 0 when there are none.
        const uint32_t oldText = uploaded(false, 12, 12), oldBitmap = uploaded(true, 1, 1);
        c.change();
        recording->clearRecords();
        frame();
        // The pointer difference is the index of the case, so the first expects rastered + 1 and
        // the fourth rastered + 4. It works because c is a reference into the vector; a copy would
        // have an unrelated address. Each change costs one raster pass, even where no texture has
        // to be uploaded again.
        EXPECT_EQ(layer.rasterCount(), rastered + 1 + static_cast<uint32_t>(&c - cases.data()));
        EXPECT_EQ(uploads(false), c.runUploads);
        EXPECT_EQ(uploads(true), c.bitmapUploads);
        if (c.runUploads) {
            EXPECT_NE(uploaded(false, 12, 12), oldText);
        }
        if (c.bitmapUploads) {
            EXPECT_NE(uploaded(true, 1, 1), oldBitmap);
        }
        EXPECT_EQ(recording->draws().size(), 2u);
    }
}

// The boot screens are bitmaps (a backdrop, a bar that grows, a logo) under texts
// and a plate that only catches touches: the engine draws the bitmaps from their
// textures, the plate costs nothing, and a bar that grows is neither rasterised
// nor uploaded again.
TEST_F(NativeLayerTest, BitmapsAreDrawnFromTheirTexturesAndAFaintPlateCostsNothing) {
    startRecording();
    auto plate = std::make_shared<runtime::Shape>();
    // An alpha of 0.001 is 0.255 of 255, which rounds to 0 in eight bits, so the plate covers the
    // whole stage without altering a pixel.
    plate->graphics().beginFill(0xFFFFFF, 0.001);
    plate->graphics().drawRect(0, 0, 200, 100);
    auto backdrop = std::make_shared<runtime::Bitmap>(std::make_shared<runtime::BitmapData>(200, 100, false, 0xFF203040));
    auto bar = std::make_shared<runtime::Bitmap>(std::make_shared<runtime::BitmapData>(100, 8, false, 0xFFE0B050));
    bar->setX(50);
    bar->setY(80);
    bar->setScaleX(0.25);
    nativeStage->addChild(plate);
    nativeStage->addChild(backdrop);
    nativeStage->addChild(bar);
    const auto& layer = engine->nativeLayer();
    frame();
    // No picture is rasterised at all: the plate is left out and both bitmaps have textures of
    // their own, which make up the two uploads.
    EXPECT_EQ(layer.rasterCount(), 0u);
    EXPECT_EQ(recording->uploads().size(), 2u);
    // The bar is 100 pixels wide, so it grows from 25 to 50, 75 and 100 on screen while its
    // texture stays the same.
    for (double scale : {0.5, 0.75, 1.0}) {
        bar->setScaleX(scale);
        recording->clearRecords();
        frame();
        EXPECT_TRUE(recording->uploads().empty()) << scale;
        EXPECT_FALSE(recording->draws().empty()) << scale;
    }
    EXPECT_EQ(layer.rasterCount(), 0u);
    // The layer's own total runs on from the start, unlike the recorded uploads, which each
    // clearRecords() empties.
    EXPECT_EQ(layer.uploadCount(), 2u);
}

// A look that lasts a moment (the frame of a refused key) is drawn while it
// lasts and gone in the first frame after, though nothing else changes.
TEST_F(NativeLayerTest, AMomentaryLookShowsAndGoesWithoutAnotherChange) {
    startRecording();
    auto field = std::make_shared<runtime::StageText>();
    field->setStage(nativeStage.get());
    field->setViewPort(runtime::Rectangle(10, 20, 100, 16));
    // With room for one character, the "a" fills the field and the "b" typed later is refused,
    // which brings up the frame.
    field->setMaxChars(1);
    field->assignFocus();
    runtime::TextEvent typed(runtime::TextEvent::TEXT_INPUT, "a");
    nativeStage->dispatchInput(typed);
    // The accepted "a" is drawn here, so that after the records are cleared the next upload is due
    // to the refusal.
    frame();
    const auto& layer = engine->nativeLayer();
    // The frame's colour at the field's last pixel, in the last upload; 0 when none.
    auto edge = [&]() -> uint32_t {
        if (recording->uploads().empty()) return 0;
        const auto& up = recording->uploads().back();
        // The view port starts at (10, 20) and is 100 x 16, so its last pixel is (10 + 99, 20 +
        // 15) = (109, 35). The mask drops the alpha, as the refusal colour is compared without
        // one.
        return up.pixels[static_cast<size_t>(35) * static_cast<size_t>(up.width) + 109] & 0xFFFFFF;
    };
    recording->clearRecords();
    runtime::TextEvent refused(runtime::TextEvent::TEXT_INPUT, "b");
    nativeStage->dispatchInput(refused);
    frame();
    EXPECT_EQ(edge(), runtime::TextField::REFUSAL_COLOR);
    recording->clearRecords();
    // The loop runs until more than REFUSAL_MS + 33 ms have passed, one frame beyond the moment.
    // With 300 ms, for example, i goes from 0 to 10, which makes 11 frames or 363 ms.
    for (int i = 0; i * 33 <= runtime::TextField::REFUSAL_MS + 33; ++i) frame();
    // Without an upload edge() would give 0 and the next check would pass for the wrong reason, so
    // the test stops here if nothing was drawn again.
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
        // A probe: a machine that can't give a context throws here, and the test is skipped before
        // an engine exists. The context is disposed at once, as nothing else uses it.
        runtime::GlesContext3D::createHeadless()->dispose(false);
    } catch (const runtime::Error& e) {
        GTEST_SKIP() << "No OpenGL ES 3 context through EGL on this machine: " << e.what();
    }
    start(nullptr);
    // The red quad fills x 0 to 50 over the full height, so (5, 5) is red and (195, 5) shows the
    // black stage colour from start().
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
    // One pixel in from the corner, to read the background and not the edge. The box is 150 wide
    // on a stage of 200, so x is 25 and left is 26.
    int left = static_cast<int>(text->x()) + 1, top = static_cast<int>(text->y()) + 1;
    EXPECT_EQ(left, 26);
    EXPECT_EQ(shot->getPixel32(left, top), 0xFF440000u);
}

// What the engine draws of the native tree is, pixel for pixel, what the CPU
// rasteriser makes of it: bitmaps placed, scaled and mirrored, with transparent
// pixels, texts and shapes over and between them, a smoothed bitmap and a faint plate.
TEST_F(NativeLayerTest, TheEngineDrawsTheNativeTreeAsTheCpuRasterisesIt) {
    try {
        runtime::GlesContext3D::createHeadless()->dispose(false);
    } catch (const runtime::Error& e) {
        GTEST_SKIP() << "No OpenGL ES 3 context through EGL on this machine: " << e.what();
    }
    start(nullptr);
    // This must follow start(), which sets black, and must match the colour the CPU bitmap is
    // filled with below, or the uncovered pixels would differ.
    nativeStage->setColor(0x102030);
    // Objects are appended in call order, so a later call paints over an earlier one.
    auto add = [&](std::shared_ptr<runtime::DisplayObject> object, double x, double y, double sx = 1, double sy = 1) {
        object->setX(x);
        object->setY(y);
        object->setScaleX(sx);
        object->setScaleY(sy);
        nativeStage->addChild(object);
    };
    auto bands = std::make_shared<runtime::BitmapData>(200, 100, false, 0xFF10141C);
    // Each band is a little lighter than the one above, from 0x131720 to 0x2E323B, with no carry
    // between channels. A picture shifted by a row shows up at the band edges.
    for (int i = 0; i < 10; ++i)
        bands->fillRect(runtime::Rectangle(0, i * 10.0, 200, 10), 0xFF000000u | (0x131720u + 0x030303u * i));
    auto veil = std::make_shared<runtime::BitmapData>(16, 16, true, 0);
    // The alpha is x * 16 + y, so the 256 pixels take each value from 0 to 255 once: (0, 0) is
    // clear and (15, 15) opaque. That puts every level of blending into the comparison.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) veil->setPixel32(x, y, (static_cast<uint32_t>(x * 16 + y) << 24) | 0xC08040u);
    auto plate = std::make_shared<runtime::Shape>();
    plate->graphics().beginFill(0xFFFFFF, 0.001);
    plate->graphics().drawRect(0, 0, 200, 100);
    add(plate, 0, 0);
    add(std::make_shared<runtime::Bitmap>(bands), 0, 0);
    add(std::make_shared<runtime::Bitmap>(veil), 10, 5, 2, 2);
    // Half and quarter pixel positions test which pixels an edge covers. With a vertical scale of
    // -1 the picture reaches upwards, from y = 40.25 to 24.25.
    add(std::make_shared<runtime::Bitmap>(veil), 60.5, 40.25, 1.5, -1);
    add(std::make_shared<runtime::Bitmap>(std::make_shared<runtime::BitmapData>(100, 6, false, 0xFFE0B050)), 40, 80,
        0.37);
    auto text = std::make_shared<runtime::TextField>();
    text->setDefaultTextFormat(runtime::TextFormat("Verdana", 14, 0xF0D9A0));
    text->setText("V1.0 loading...");
    text->setWidth(150);
    text->setHeight(24);
    add(text, 20, 30);
    auto ring = std::make_shared<runtime::Shape>();
    ring->graphics().lineStyle(3, 0x80FF80, 0.6);
    ring->graphics().drawCircle(0, 0, 12);
    add(ring, 150, 50);
    add(std::make_shared<runtime::Bitmap>(veil, "auto", true), 120, 10, 1.3, 1.3);
    // Plain again and laid over the text, so the engine must draw it after the run. Since it
    // follows the text, the ring and the smoothed bitmap and doesn't part them, those three still
    // share one picture.
    add(std::make_shared<runtime::Bitmap>(veil), 30, 34);
    frame();

    auto shot = engine::core::FrameCapture::capture(*engine);
    runtime::BitmapData cpu(200, 100, false, 0xFF102030);
    engine::core::NativeLayer::rasterize(*nativeStage, runtime::Rectangle(0, 0, 200, 100), cpu);
    // The count goes up for each pixel that differs, because && reaches the increment just for
    // those, but no more than the first five are reported. The coordinates are written before
    // std::hex and so stay decimal.
    int differing = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (shot->getPixel32(x, y) != cpu.getPixel32(x, y) && differing++ < 5)
                ADD_FAILURE() << "(" << x << ", " << y << "): drawn " << std::hex << shot->getPixel32(x, y)
                              << ", rasterised " << cpu.getPixel32(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(engine->nativeLayer().rasterCount(), 1u) << "one run: the text, the ring and the smoothed bitmap";
}

TEST_F(NativeLayerTest, ScreenshotWithoutAContextShowsTheNativeLayerAlone) {
    // The factory runs but yields no context, so the engine has nothing to render with and the
    // picture must come from the native layer alone.
    start([](const std::string&, const std::string&) { return nullptr; });
    ASSERT_EQ(engine->getContext(), nullptr);
    frame();
    auto shot = engine::core::FrameCapture::capture(*engine);
    EXPECT_EQ(shot->getPixel32(0, 0), 0xFF000000u);
    // The test sends no message itself; the text at index 0 was put there by the engine. The cast
    // is unchecked and relies on that child being a TextField.
    auto text = std::static_pointer_cast<runtime::TextField>(engine->nativeOverlay()->getChildAt(0));
    EXPECT_EQ(shot->getPixel32(static_cast<int>(text->x()) + 1, static_cast<int>(text->y()) + 1), 0xFF440000u);
}

}  // namespace
