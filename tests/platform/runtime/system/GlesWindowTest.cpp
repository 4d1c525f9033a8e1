// The window path needs a display; where there is none the test says so and skips.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/gles/GlesContext3D.h"

using namespace runtime;

TEST(GlesWindow, PresentsTheBackBufferIntoAnSdlWindow) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "No display for an SDL window: " << SDL_GetError();
    GlesContext3D::prepareWindowAttributes();
    SDL_Window* window = SDL_CreateWindow("gpu context", 0, 0, 64, 48, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "No OpenGL window on this display: " << reason;
    }
    {
        std::shared_ptr<GlesContext3D> ctx;
        try {
            ctx = GlesContext3D::createForWindow(window);
        } catch (const Error& e) {
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            GTEST_SKIP() << "No OpenGL ES 3 context in the window: " << e.what();
        }
        ctx->configureBackBuffer(32, 16, 0, false);
        ctx->clear(0, 1, 0, 1);
        ctx->present();
        EXPECT_EQ(ctx->presentCount(), 1u);
        uint32_t px[32 * 16] = {};
        ctx->drawToPixels(px, 32, 16);
        EXPECT_EQ(px[0], 0xFF00FF00u);
        ctx->dispose(false);
        EXPECT_EQ(ctx->driverInfo(), "Disposed");
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
