// The engine instance on the recording context: statics, program registry, context
// creation, sharing and loss (with and without lost-context handling).
#include <gtest/gtest.h>

#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/events/Event.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/Texture.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "tests/display/support/EngineFixture.h"

using engine::core::Engine;
using engine::display::Image;
using engine::display::Quad;
using engine::textures::Texture;
using runtime::BitmapData;
using runtime::RecordingContext3D;

namespace {

// Adds the loss itself and two lookups that tell, from the recorded calls, how a given texture got
// its content back.
class ContextLoss : public testdisplay::EngineFixture {
protected:
    void loseContext() {
        stage3D->simulateContextLoss();
        // The replacement context arrives as a queued event, so without the pump the caller would
        // still see the state right after the loss.
        testdisplay::pumpRuntime();
    }
    // Goes by the id of the texture's current base, so after a restore it finds uploads to the new
    // base only. Gives the first upload to level 0, or null if there was none; the pointer is good
    // only until the records are cleared.
    const RecordingContext3D::UploadRecord* uploadFor(const Texture& texture) {
        for (const auto& upload : recording().uploads())
            if (upload.texture == texture.base()->id() && upload.level == 0) return &upload;
        return nullptr;
    }
    // The same lookup for clears that had the texture as their render target. Clears of the back
    // buffer do not match.
    const RecordingContext3D::ClearRecord* clearFor(const Texture& texture) {
        for (const auto& clear : recording().clears())
            if (clear.renderTarget == texture.base()->id()) return &clear;
        return nullptr;
    }
};

using EngineTest = testdisplay::EngineFixture;

}  // namespace

TEST_F(ContextLoss, WithHandlingTexturesAndBuffersComeBack) {
    // The last argument turns lost-context handling on. It has to be given at the start, because
    // the setting is refused once an engine exists.
    startEngine(true, 320, 480, "baseline", true);
    auto empty = Texture::empty(16, 16, true, false, false, 1);
    auto colour = Texture::fromColor(16, 16, 0xFF00FF00, false, 1);
    auto bitmap = Texture::fromBitmapData(std::make_shared<BitmapData>(8, 8, true, 0xFF0000FF), false, false, 1);
    auto silent = Texture::empty(8, 8, true, false, false, 1);
    silent->root()->setOnRestore([] {});  // uploads nothing: cleared to transparent
    auto image = std::make_shared<Image>(bitmap);
    stage().addChild(image);
    stage().addChild(std::make_shared<Quad>(4, 4, 0xFF0000));
    engine().render();
    // One draw for the textured image and one for the plain quad, which cannot share a batch. The
    // same count is expected again after the loss.
    ASSERT_EQ(recording().draws().size(), 2u);

    // The listener is added after the first context has arrived, so it counts only the
    // replacement.
    int announcements = 0;
    engine().addEventListener(engine::events::Event::CONTEXT3D_CREATE,
                              engine::events::EventListener([&announcements] { ++announcements; }));
    // Kept only to compare addresses. The texture object stays the same through the loss, while
    // the base underneath it is exchanged.
    auto* oldBase = colour->base().get();
    auto* oldContext = &recording();
    loseContext();
    ASSERT_NE(&recording(), oldContext);
    EXPECT_EQ(announcements, 1);
    EXPECT_NE(colour->base().get(), oldBase);
    EXPECT_TRUE(colour->base()->belongsTo(&recording()));

    // An empty texture has no content to bring back, so it is cleared to transparent on the new
    // context.
    const auto* cleared = clearFor(*empty);
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(cleared->alpha, 0.0);
    // The colour 0xFF00FF00 has FF for both alpha and green, so both channels of the clear must be
    // 1.0.
    cleared = clearFor(*colour);
    ASSERT_NE(cleared, nullptr);
    EXPECT_DOUBLE_EQ(cleared->green, 1.0);
    EXPECT_DOUBLE_EQ(cleared->alpha, 1.0);
    ASSERT_NE(clearFor(*silent), nullptr);
    EXPECT_EQ(clearFor(*silent)->alpha, 0.0);
    const auto* uploaded = uploadFor(*bitmap);
    ASSERT_NE(uploaded, nullptr);
    // The bitmap's pixels are uploaded again from the bitmap data, so the first one has the fill
    // colour unchanged.
    EXPECT_EQ(uploaded->pixels[0], 0xFF0000FFu);

    EXPECT_TRUE(engine().hasProgram("QB_q")) << "programs registered again by the batches";
    // Drops the records of the restore, so the draws counted next come from this render alone.
    recording().clearRecords();
    engine().render();
    ASSERT_EQ(recording().draws().size(), 2u);
    // The image was not touched by the test, yet it must bind the id of the new base and not the
    // one it was first drawn with.
    EXPECT_EQ(recording().draws()[0].textures[0], bitmap->base()->id());
}

TEST_F(ContextLoss, WithoutHandlingTheLossIsFatal) {
    startEngine(true, 320, 480, "baseline", false);
    auto colour = Texture::fromColor(16, 16, 0xFF00FF00, false, 1);
    // Without handling no restore function is attached to the texture, so there would be nothing
    // to rebuild it with.
    EXPECT_EQ(colour->root()->onRestore(), nullptr);
    stage().addChild(std::make_shared<Image>(colour));
    engine().start();
    engine().render();

    int lowerPriorityCalls = 0;
    // Listens for the same event at priority 0, so it would be called if the engine, which comes
    // first, let the event go on.
    stage3D->addEventListener(runtime::Event::CONTEXT3D_CREATE,
                              runtime::Listener([&lowerPriorityCalls](runtime::Event*) { ++lowerPriorityCalls; }), 0);
    auto* oldBase = colour->base().get();
    loseContext();
    EXPECT_FALSE(engine().isStarted());
    EXPECT_TRUE(engine().isRendering()) << "stopped, still rendering";
    EXPECT_EQ(engine().fatalError(), "Fatal error: The application lost the device context!");
    EXPECT_EQ(traces.back(),
              "[Engine] The device context was lost. Enable 'Engine.handleLostContext' to avoid this error.");
    EXPECT_EQ(lowerPriorityCalls, 0) << "the event stops at the engine";
    EXPECT_EQ(colour->base().get(), oldBase) << "nothing is restored";
    // The engine holds on to the lost context instead of taking a new one, and the disposed
    // context says so in its driver info.
    EXPECT_EQ(Engine::context()->driverInfo(), "Disposed");

    recording().clearRecords();
    engine().render();  // the lost context is not drawn on
    EXPECT_TRUE(recording().draws().empty());
}

TEST_F(EngineTest, HandlingCanOnlyBeChosenBeforeAnEngineExists) {
    startEngine();
    EXPECT_THROW(Engine::setHandleLostContext(true), runtime::IllegalOperationError);
    // The refused call must not change the setting either.
    EXPECT_FALSE(Engine::handleLostContext());
}

TEST_F(EngineTest, StaticAccessorsWithoutAnEngine) {
    EXPECT_EQ(Engine::current(), nullptr);
    EXPECT_EQ(Engine::context(), nullptr);
    EXPECT_EQ(Engine::contentScaleFactor(), 1.0);
    // Only the start changes what the accessors report; disposing the engine takes them back to
    // null.
    startEngine(true, 640, 960);
    EXPECT_EQ(traces, (std::vector<std::string>{"[Engine] Initialization complete.",
                                                "[Engine] Display Driver: Recording"}));
    EXPECT_EQ(Engine::current(), engineInstance.get());
    EXPECT_NE(Engine::context(), nullptr);
    engineInstance->dispose();
    EXPECT_EQ(Engine::current(), nullptr);
    EXPECT_EQ(Engine::context(), nullptr);
}

TEST_F(EngineTest, TextureMemoryCountsEveryLevelOfTheLiveTextures) {
    startEngine();
    EXPECT_EQ(engine().textureMemory(), 0u);
    // 16 x 16 with mip maps: 16x16 + 8x8 + 4x4 + 2x2 + 1x1 texels of four bytes.
    auto mipped = engine::textures::Texture::empty(16, 16, true, true, false, 1);
    // Neither side needs to be a power of two here, so exactly 30 * 10 = 300 texels are counted,
    // without mip levels.
    auto plain = engine::textures::Texture::empty(30, 10, true, false, false, 1);  // a rectangle texture
    // That is 341 texels for the mipped texture and 300 for the plain one: 1364 + 1200 = 2564
    // bytes.
    EXPECT_EQ(engine().textureMemory(), (256u + 64 + 16 + 4 + 1) * 4 + 300 * 4);
    mipped->dispose();
    EXPECT_EQ(engine().textureMemory(), 300u * 4);
    // Disposing the context frees what it still holds, so the count drops to 0 although `plain`
    // has not been disposed by the test.
    context().dispose(false);
    EXPECT_EQ(engine().textureMemory(), 0u);
}

TEST_F(EngineTest, ProgramRegistry) {
    startEngine();
    // Unlike a plain move, m44 multiplies the position by the matrix held in the constants from
    // vc1 on.
    const char* vertex = "m44 op, va0, vc1\nmov v0, va1\n";
    // Held by the test, so that its state can still be asked for once the registry has replaced
    // it.
    auto first = engine().registerProgramFromSource("p", vertex, "mov oc, v0\n");
    ASSERT_TRUE(engine().hasProgram("p"));
    engine().registerProgramFromSource("p", vertex, "mov oc, v0\n");
    EXPECT_TRUE(first->isDisposed()) << "a program registered under the same name replaces the old one";
    // An unknown name is ignored, and a lookup after the deletion gives null instead of throwing.
    engine().deleteProgram("missing");
    engine().deleteProgram("p");
    EXPECT_FALSE(engine().hasProgram("p"));
    EXPECT_EQ(engine().getProgram("p"), nullptr);
}

TEST_F(EngineTest, ASharedContextIsUsedAsItIsAndNeverPresented) {
    // The engine initialises on a timer when it shares a context, so the test has to control the
    // time.
    runtime::ScopedManualClock clock;
    stage3D = std::make_shared<runtime::Stage3D>();
    int contextsMade = 0;
    // A plain observer set by the factory, used to look at the records; it does not own the
    // context.
    runtime::RecordingContext3D* owned = nullptr;
    stage3D->setContextFactory([&](const std::string&, const std::string& profile) {
        ++contextsMade;
        auto context = std::make_shared<runtime::RecordingContext3D>(profile);
        owned = context.get();
        return context;
    });
    // Asking for the context before the engine exists is what makes the engine treat it as shared.
    stage3D->requestContext3D("auto", "baseline");
    testdisplay::pumpRuntime();
    ASSERT_EQ(contextsMade, 1);
    owned->configureBackBuffer(320, 480, 0, false);  // the owner's business

    engineInstance = std::make_unique<Engine>(testdisplay::EngineFixture::rootClass(),
                                              std::make_shared<runtime::Stage>(320, 480), std::nullopt, stage3D);
    EXPECT_TRUE(engine().shareContext());
    testdisplay::pumpRuntime();
    EXPECT_EQ(Engine::context(), nullptr) << "initialised on a timer, not at once";
    clock->advance(1);
    testdisplay::pumpRuntime();
    ASSERT_EQ(Engine::context(), owned);
    // The engine must take over the existing context and not request one of its own.
    EXPECT_EQ(contextsMade, 1);

    stage().addChild(std::make_shared<Quad>(4, 4));
    // Removes the owner's configuration from the records, so the checks below see only what the
    // engine's render does.
    owned->clearRecords();
    engine().render();
    EXPECT_EQ(owned->draws().size(), 1u);
    EXPECT_TRUE(owned->clears().empty()) << "the owner clears";
    EXPECT_EQ(owned->presentCount(), 0) << "and presents";
}

TEST_F(EngineTest, AContextThatCannotBeMadeIsAFatalMessage) {
    stage3D = std::make_shared<runtime::Stage3D>();
    // The return type must be spelled out: a lambda that only throws would be deduced to return
    // void and would not fit the factory's signature.
    stage3D->setContextFactory([](const std::string&, const std::string&) -> std::shared_ptr<runtime::Context3D> {
        throw runtime::Error("no device");
    });
    engineInstance = std::make_unique<Engine>(testdisplay::EngineFixture::rootClass(),
                                              std::make_shared<runtime::Stage>(320, 480), std::nullopt, stage3D);
    testdisplay::pumpRuntime();
    EXPECT_EQ(Engine::context(), nullptr);
    EXPECT_EQ(engine().fatalError(),
              "Context3D not available! Possible reasons: wrong renderMode or missing device support.");
    engine().render();  // nothing to draw on: no error
}

// A context that keeps its frames under the engine: a stage that did not change is
// presented as it was drawn, a moved quad is drawn again only where it was and is.
TEST_F(EngineTest, AnUnchangedStageIsPresentedWithoutDrawingItAgain) {
    startEngine();
    EXPECT_FALSE(recording().retainsFrames()) << "a recording context has nothing to save";
    // Retaining is off by default on a recording context, so the test forces it on to exercise the
    // partial redraw.
    recording().setRetainsFrames(true);
    auto still = std::make_shared<Quad>(20, 20, 0xFF0000);
    still->setX(10);
    still->setY(10);
    auto moving = std::make_shared<Quad>(20, 20, 0x00FF00);
    moving->setBlendMode("add");  // a batch of its own
    moving->setX(200);
    moving->setY(300);
    stage().addChild(still);
    stage().addChild(moving);
    engine().render();
    EXPECT_EQ(recording().draws().size(), 2u);

    recording().clearRecords();
    engine().render();
    EXPECT_TRUE(recording().draws().empty());
    EXPECT_TRUE(recording().clears().empty());
    // A frame with no change draws and clears nothing but is still presented once.
    EXPECT_EQ(recording().presentCount(), 1);

    // A shift of 2 makes the old place [200, 220) and the new one [202, 222) overlap, so a single
    // box covers both.
    moving->setX(202);
    recording().clearRecords();
    engine().render();
    // Only the moving quad is drawn. The other one covers [10, 30) in both directions, far outside
    // the box, so its pixels are kept.
    ASSERT_EQ(recording().draws().size(), 1u);
    const auto box = recording().lastRedrawn();
    // The old and the new place, [200, 222) x [300, 320), with a pixel or two of margin.
    EXPECT_TRUE(box.x <= 199 && box.x >= 197) << box.x;
    EXPECT_TRUE(box.y <= 299 && box.y >= 297) << box.y;
    EXPECT_TRUE(box.x + box.width >= 223 && box.x + box.width <= 225) << box.width;
    EXPECT_TRUE(box.y + box.height >= 321 && box.y + box.height <= 323) << box.height;

    // A context shared with a host is left as the host uses it.
    engine().setShareContext(true);
    EXPECT_FALSE(recording().retainsFrames());
}

TEST_F(EngineTest, TheContextOfTheGpuKeepsItsFrames) {
    startEngine(false);
    ASSERT_NE(Engine::context(), nullptr);
    EXPECT_TRUE(Engine::context()->retainsFrames());
    // Retaining follows the sharing flag both ways: it goes off while the context is shared and
    // comes back as soon as the flag is cleared.
    engine().setShareContext(true);
    EXPECT_FALSE(Engine::context()->retainsFrames());
    engine().setShareContext(false);
    EXPECT_TRUE(Engine::context()->retainsFrames());
}
