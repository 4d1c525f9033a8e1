// A bitmap-font layout runs at every redraw of a label: after the first run it
// takes its placed glyphs from the font's pool and its scratch lists are reused,
// so a layout allocates nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "display/text/BitmapFont.h"
#include "display/text/MiniBitmapFont.h"
#include "support/AllocCounter.h"
#include "tests/support/FakeTexture.h"

namespace {

// 1,000 characters of words and line feeds in a box that holds them only after
// the size has shrunk by a few points.
void BM_LayoutThousandCharactersWithAutoScale(benchmark::State& state) {
    engine::text::BitmapFont font(std::make_shared<testdisplay::FakeTexture>(128, 64),
                                  &engine::text::MiniBitmapFont::xml());
    std::string text;
    while (text.size() < 1000) text += (text.size() % 120 == 0) ? "Line of text,\n" : "words and more ";
    text.resize(1000);
    font.arrangeChars(300, 300, text, 12, "center", "center", true, true);  // fills the pool

    size_t placed = 0;
    const uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        placed = font.arrangeChars(300, 300, text, 12, "center", "center", true, true).size();
        benchmark::DoNotOptimize(placed);
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - before) / state.iterations());
    state.counters["glyphs"] = static_cast<double>(placed);
}
BENCHMARK(BM_LayoutThousandCharactersWithAutoScale);

// The same text from an absurd size: auto-scale searches for the size instead of
// trying every point, so this costs a few dozen passes, not a million.
void BM_AutoScaleFromAMillionPoints(benchmark::State& state) {
    engine::text::BitmapFont font(std::make_shared<testdisplay::FakeTexture>(128, 64),
                                  &engine::text::MiniBitmapFont::xml());
    std::string text;
    while (text.size() < 1000) text += (text.size() % 120 == 0) ? "Line of text,\n" : "words and more ";
    text.resize(1000);
    double scale = 0;
    for (auto _ : state) {
        const auto& placed = font.arrangeChars(300, 300, text, 1e6, "center", "center", true, true);
        scale = placed.empty() ? 0 : placed[0]->scale;
        benchmark::DoNotOptimize(scale);
    }
    state.counters["scale"] = scale;
}
BENCHMARK(BM_AutoScaleFromAMillionPoints);

}  // namespace
