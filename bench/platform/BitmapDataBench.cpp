/*
 * Times two pixel operations on their own: a smoothed half-size draw from one bitmap into another,
 * and the decoding of one 16-byte DXT5 block into 16 pixels. The two share no state, and each
 * prepares its input before its timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/runtime/display3D/textures/AtfDecoder.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/geom/Matrix.h"

using namespace runtime;

// The mipmap step of a bitmap texture upload: the full bitmap drawn at half size, smoothed.
static void BM_DrawHalfSmoothed(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    BitmapData src(side, side, true, 0x80FF8040);
    BitmapData dst(side / 2, side / 2, true, 0);
    Matrix half(0.5, 0, 0, 0.5, 0, 0);
    for (auto _ : state) {
        dst.draw(src, &half, nullptr, true);
        benchmark::DoNotOptimize(dst.data());
    }
    // An item is a pixel written, not read: side 512 counts 256 * 256 = 65,536 a pass, so both
    // sizes compare per pixel.
    state.SetItemsProcessed(state.iterations() * (side / 2) * (side / 2));
}
BENCHMARK(BM_DrawHalfSmoothed)->Arg(512)->Arg(2048);

static void BM_DecodeDxt5Block(benchmark::State& state) {
    const uint8_t block[16] = {0, 255, 0x88, 0xC6, 0xFA, 0x88, 0xC6, 0xFA, 0x1F, 0x00, 0x00, 0xF8, 0xE4, 0xE4, 0xE4, 0xE4};
    uint32_t out[16];
    for (auto _ : state) {
        decodeDxt5Block(block, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_DecodeDxt5Block);
