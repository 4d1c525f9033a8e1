// The sprite benchmark's pictures drawn by SDL2's OpenGL ES 2 renderer, without
// the engine: one SDL_RenderCopyF per image (the renderer batches them), the
// same texture, start, steps and bounces, premultiplied "normal" blending, then a
// one-pixel read-back that waits for the pixels. Runs headless with
// SDL_VIDEODRIVER=offscreen.
//
//   SDL_VIDEODRIVER=offscreen velmora_sdl_renderer_fill N [frames]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "sprites/SpritePictures.h"

// Returns 2 for bad arguments, 1 when an SDL setup step fails, and 0 once the result line is
// printed.
int main(int argc, char** argv) {
    using namespace spritepictures;
    int count = 0, frames = 0;
    if (!readCountAndFrames(argc, argv, count, frames)) return 2;
    // Both hints come before SDL_CreateRenderer, which reads them when it picks and sets up the
    // driver.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("sprites", 0, 0, kStageWidth, kStageHeight, SDL_WINDOW_OPENGL);
    // A failed window leaves the renderer null too, so the one check below covers both calls.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);

    auto pixels = spritePixels();
    // ABGR8888 names a packed 32-bit value: on a little-endian machine its bytes lie in memory as
    // R, G, B, A, the order spritePixels writes.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSpriteWidth, kSpriteHeight);
    if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.data(), kSpriteWidth * 4) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    // The colours already carry their alpha, so the source factor is ONE. At alpha 127 the red
    // 0xE0 is stored as 224 * 127 / 255 = 111 and is added to 128/255 of what lies beneath.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(texture, premultiplied) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

    auto movers = spritepictures::movers(count);
    uint32_t pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    // With batching on, the first callback mainly queues commands, so their submission to OpenGL
    // counts largely as wait-ms, not cpu-ms.
    const FrameTimes times = timeFrames(
        frames,
        [&] {
            SDL_SetRenderDrawColor(renderer, 0x20, 0x20, 0x40, 0xFF);
            SDL_RenderClear(renderer);
            for (Mover& m : movers) {
                m.step();
                const SDL_FRect at{static_cast<float>(m.x), static_cast<float>(m.y), kSpriteWidth, kSpriteHeight};
                SDL_RenderCopyF(renderer, texture, nullptr, &at);
            }
        },
        // Flushes the batch and waits until the frame's pixels exist.
        [&] { SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4); });
    // ns/image spreads the whole frame over the images: 2 ms at N=1000 gives 2000 ns.
    // readCountAndFrames has ruled out a count of zero.
    std::printf(
        "N=%d context=sdl-%s frames=%d ms/frame=%.3f cpu-ms/frame=%.3f wait-ms/frame=%.3f ns/image=%.1f "
        "process-cpu-ms/frame=%.3f video=%s\n",
        count, info.name, frames, times.ms, times.cpuMs, times.waitMs, times.ms * 1e6 / count, times.processCpuMs,
        SDL_GetCurrentVideoDriver());
    // The texture goes first because destroying the renderer frees its textures as well.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
