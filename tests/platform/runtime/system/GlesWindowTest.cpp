// The window path needs a display; where there is none the test says so and skips.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <span>
#include <string>

#include "platform/runtime/display3D/AGALMiniAssembler.h"
#include "platform/runtime/display3D/IndexBuffer3D.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/display3D/VertexBuffer3D.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/gles/GlesContext3D.h"
#include "platform/runtime/display3D/gles/GlesDevice.h"

using namespace runtime;

namespace {

// An OpenGL window's context for one test, or the reason there is none.
class WindowContext {
public:
    // `takePixelsFirst`: the window's own pixels are asked for before the context is made.
    explicit WindowContext(gles::WindowShowing showing = gles::WindowShowing::PixelsWhereAvailable,
                           bool takePixelsFirst = false) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            mSkip = std::string("No display for an SDL window: ") + SDL_GetError();
            return;
        }
        mVideo = true;
        GlesContext3D::prepareWindowAttributes();
        mWindow = SDL_CreateWindow("gpu context", 0, 0, 64, 48, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!mWindow) {
            mSkip = std::string("No OpenGL window on this display: ") + SDL_GetError();
            return;
        }
        if (takePixelsFirst && !SDL_GetWindowSurface(mWindow)) {
            mSkip = std::string("The window has no pixels of its own: ") + SDL_GetError();
            return;
        }
        try {
            ctx = std::make_shared<GlesContext3D>(gles::createWindowDevice(mWindow, showing), "baseline");
        } catch (const Error& e) {
            mSkip = std::string("No OpenGL ES 3 context in the window: ") + e.what();
        }
    }
    ~WindowContext() {
        if (ctx) ctx->dispose(false);
        ctx.reset();
        if (mWindow) SDL_DestroyWindow(mWindow);
        if (mVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    const std::string& skip() const { return mSkip; }
    SDL_Window* window() const { return mWindow; }

    std::shared_ptr<GlesContext3D> ctx;

private:
    std::string mSkip;
    SDL_Window* mWindow = nullptr;
    bool mVideo = false;
};

// An X11 window whose pixels are words of four bytes, which the context shows its frames in.
bool hasWordPixels(SDL_Window* window) {
    return std::string(SDL_GetCurrentVideoDriver()) == "x11" &&
           SDL_BYTESPERPIXEL(SDL_GetWindowPixelFormat(window)) == 4;
}

}  // namespace

TEST(GlesWindow, PresentsTheBackBufferIntoAnSdlWindow) {
    WindowContext w;
    if (!w.skip().empty()) GTEST_SKIP() << w.skip();
    auto& ctx = w.ctx;
    ctx->configureBackBuffer(32, 16, 0, false);
    ctx->clear(0, 1, 0, 1);
    ctx->present();
    EXPECT_EQ(ctx->presentCount(), 1u);
    EXPECT_EQ(ctx->shownCount(), 1u);
    uint32_t px[32 * 16] = {};
    ctx->drawToPixels(px, 32, 16);
    EXPECT_EQ(px[0], 0xFF00FF00u);
    ctx->dispose(false);
    EXPECT_EQ(ctx->driverInfo(), "Disposed");
}

// The window's GL surface still draws and swaps after its own pixels were taken
// (SDL 2.26 cannot give them back): what the context falls back to where no headless
// context can be made.
TEST(GlesWindow, ShowsFramesThroughTheGlSurfaceOfAWindowWhosePixelsWereTaken) {
    WindowContext w(gles::WindowShowing::GlSurface, true);
    if (!w.skip().empty()) GTEST_SKIP() << w.skip();
    auto& ctx = w.ctx;
    ctx->setEnableErrorChecking(true);
    ctx->setRetainsFrames(true);
    ctx->configureBackBuffer(32, 16, 0, false);
    for (double blue : {0.0, 0.0, 1.0}) {
        ctx->clear(0, 1 - blue, blue, 1);
        ctx->present();
    }
    EXPECT_EQ(ctx->presentCount(), 3u);
    EXPECT_EQ(ctx->shownCount(), 2u) << "the unchanged second frame is swapped again";
    EXPECT_EQ(ctx->pixelFramesShown(), 0u) << "shown through the pixels instead of the GL surface";
    uint32_t px[32 * 16] = {};
    ctx->drawToPixels(px, 32, 16);
    EXPECT_EQ(px[0], 0xFF0000FFu);
    EXPECT_EQ(px[32 * 16 - 1], 0xFF0000FFu);
}

// An idle window costs what a headless run does: an unchanged kept frame is not
// copied into the window and swapped again, until the window loses its picture.
TEST(GlesWindow, PutsAKeptFrameIntoTheWindowOnlyWhenItChangedOrTheWindowWasUncovered) {
    WindowContext w;
    if (!w.skip().empty()) GTEST_SKIP() << w.skip();
    auto& ctx = w.ctx;
    ctx->setRetainsFrames(true);
    ctx->configureBackBuffer(32, 16, 0, false);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    auto frame = [&](double green) {
        ctx->clear(0, green, 0, 1);
        ctx->present();
        return ctx->shownCount();
    };
    const uint64_t first = frame(1);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(frame(1), first) << "an unchanged frame is shown again";
    EXPECT_EQ(frame(1), first);
    EXPECT_EQ(frame(0.5), first + 1) << "a changed frame is not shown";
    EXPECT_EQ(frame(0.5), first + 1);
    // An X11 window of four-byte pixels has pixels of its own, which show the frames.
    if (hasWordPixels(w.window())) EXPECT_EQ(ctx->pixelFramesShown(), ctx->shownCount());
    if (ctx->pixelFramesShown() > 0) {
        // The window's own pixels hold the stage at its place, black beside it.
        SDL_Surface* pixels = SDL_GetWindowSurface(w.window());
        ASSERT_NE(pixels, nullptr);
        auto at = [&](int x, int y) {
            uint32_t word = static_cast<const uint32_t*>(pixels->pixels)[y * pixels->pitch / 4 + x];
            uint8_t r = 0, g = 0, b = 0;
            SDL_GetRGB(word, pixels->format, &r, &g, &b);
            return (r << 16) | (g << 8) | b;
        };
        EXPECT_NEAR(at(0, 0) >> 8, 0x80, 1);
        EXPECT_NEAR(at(31, 15) >> 8, 0x80, 1);
        EXPECT_EQ(at(32, 0), 0);
        EXPECT_EQ(at(0, 16), 0);
    }

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(w.window());
    SDL_PushEvent(&exposed);
    EXPECT_EQ(frame(0.5), first + 2) << "an uncovered window is left without its picture";
    EXPECT_EQ(frame(0.5), first + 2);
    exposed.window.windowID += 1000;  // another window's
    SDL_PushEvent(&exposed);
    EXPECT_EQ(frame(0.5), first + 2);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    // Not keeping frames, every frame is shown.
    ctx->setRetainsFrames(false);
    EXPECT_EQ(frame(0.5), first + 3);
    EXPECT_EQ(frame(0.5), first + 4);
    EXPECT_EQ(ctx->presentCount(), 10u);
}

// A kept frame's part drawn again is all that is read back and put into the
// window's own pixels: a pixel beside it is left as the window had it.
TEST(GlesWindow, PutsOnlyTheChangedPartOfAKeptFrameIntoTheWindowsPixels) {
    WindowContext w;
    if (!w.skip().empty()) GTEST_SKIP() << w.skip();
    if (!hasWordPixels(w.window()))
        GTEST_SKIP() << "The window (" << SDL_GetCurrentVideoDriver()
                     << ") has no pixels of its own in words of four bytes";
    auto& ctx = w.ctx;
    ctx->setRetainsFrames(true);
    ctx->configureBackBuffer(64, 48, 0, false);
    AGALMiniAssembler assembler;
    auto colored = ctx->createProgram();
    colored->upload(assembler.assemble("vertex", "m44 op, va0, vc0 \nmov v0, va1 \n"),
                    assembler.assemble("fragment", "mov oc, v0 \n"));
    // Stage pixels to clip space.
    const double m[16] = {2.0 / 64, 0, 0, -1, 0, -2.0 / 48, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1};
    auto left = ctx->createVertexBuffer(4, 6), right = ctx->createVertexBuffer(4, 6);
    auto indices = ctx->createIndexBuffer(6);
    const uint32_t quad[] = {0, 1, 2, 1, 3, 2};
    indices->uploadFromVector(quad, 0, 6);
    auto draw = [&](const std::shared_ptr<VertexBuffer3D>& buffer, float x, float red) {
        const float data[] = {x, 8, red, 0, 0, 1, x + 8, 8, red, 0, 0, 1, x, 16, red, 0, 0, 1, x + 8, 16, red, 0, 0, 1};
        buffer->uploadFromVector(std::span<const float>(data, 24), 0, 4);
        ctx->setProgram(colored);
        ctx->setProgramConstantsFromVector("vertex", 0, std::span<const double>(m, 16), 4);
        ctx->setVertexBufferAt(0, buffer, 0, "float2");
        ctx->setVertexBufferAt(1, buffer, 2, "float4");
        ctx->drawTriangles(indices, 0, 2);
    };
    auto frame = [&](float leftRed) {
        ctx->clear(0, 0, 1, 1);
        draw(left, 4, leftRed);
        draw(right, 48, 1);
        ctx->present();
    };
    SDL_Surface* pixels = SDL_GetWindowSurface(w.window());
    ASSERT_NE(pixels, nullptr);
    auto at = [&](int x, int y) -> uint32_t& { return static_cast<uint32_t*>(pixels->pixels)[y * pixels->pitch / 4 + x]; };
    auto rgb = [&](int x, int y) {
        uint8_t r = 0, g = 0, b = 0;
        SDL_GetRGB(at(x, y), pixels->format, &r, &g, &b);
        return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
    };
    frame(1);
    EXPECT_EQ(rgb(6, 10), 0xFF0000u);
    EXPECT_EQ(rgb(50, 10), 0xFF0000u);
    EXPECT_EQ(rgb(30, 30), 0x0000FFu);
    // Marks the window's pixels where the next frame changes nothing.
    at(50, 10) = SDL_MapRGB(pixels->format, 0, 255, 0);
    at(30, 30) = SDL_MapRGB(pixels->format, 0, 255, 0);
    frame(0);
    EXPECT_EQ(ctx->frameCounts().partial, 1u);
    EXPECT_EQ(rgb(6, 10), 0x000000u) << "the changed part is not in the window";
    EXPECT_EQ(rgb(50, 10), 0x00FF00u) << "an unchanged part was read back";
    EXPECT_EQ(rgb(30, 30), 0x00FF00u);
    EXPECT_EQ(ctx->shownCount(), 2u);
}
