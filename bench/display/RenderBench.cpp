// A scene of 10,000 moving images from one atlas: engine CPU time per frame (move
// every image, render the stage, present), draw calls and heap allocations per
// steady-state frame (target: none), on the recording context and on the
// headless GPU context.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "display/core/Engine.h"
#include "display/core/RenderSupport.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/textures/Texture.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/display/Stage3D.h"
#include "support/AllocCounter.h"

namespace {

using engine::core::Engine;
using engine::display::Image;
using engine::display::Sprite;
using engine::textures::Texture;

constexpr int kImages = 10000;
constexpr double kWidth = 640, kHeight = 960;

// An image with its velocity in stage units per frame; frame flips the sign of a component when
// the image leaves the stage on that axis.
struct Mover {
    std::shared_ptr<Image> image;
    double dx, dy;
};

// Runs the same scene on either context. With recording false no factory is installed, so Stage3D
// supplies its own context and recorder stays null, which is why frame tests it before clearing.
void renderScene(benchmark::State& state, bool recording) {
    auto stage3D = std::make_shared<runtime::Stage3D>();
    runtime::RecordingContext3D* recorder = nullptr;
    if (recording) {
        stage3D->setContextFactory([&recorder](const std::string&, const std::string& profile) {
            auto context = std::make_shared<runtime::RecordingContext3D>(profile);
            recorder = context.get();
            return context;
        });
    }
    auto nativeStage = std::make_shared<runtime::Stage>(static_cast<int>(kWidth), static_cast<int>(kHeight));
    nativeStage->setColor(0x202020);
    auto engine = std::make_unique<Engine>(Engine::RootClass::of<Sprite>("Sprite"), nativeStage,
                                           std::nullopt, stage3D, "auto", "baseline");
    // The context is requested through the event loop, so it is looked for only after these
    // passes. Without one the run is reported as skipped before any texture is made.
    for (int i = 0; i < 4; ++i) runtime::EventLoop::instance().runPending();
    if (!Engine::context()) {
        state.SkipWithError("no GPU context");
        return;
    }

    // A 256 x 256 atlas of sixteen 64 x 64 regions in different colours.
    auto atlasBitmap = std::make_shared<runtime::BitmapData>(256, 256, true, 0);
    // Region r sits in column r % 4 and row r / 4. Region 6, for example, starts at (128, 64) and
    // is filled with 0xFF5A5A5A.
    for (int r = 0; r < 16; ++r)
        atlasBitmap->fillRect(runtime::Rectangle((r % 4) * 64, (r / 4) * 64, 64, 64),
                              0xFF000000u | (static_cast<uint32_t>(r) * 0x0F0F0Fu));
    auto atlas = Texture::fromBitmapData(atlasBitmap, false, false, 1);
    std::vector<std::shared_ptr<Texture>> regions;
    for (int r = 0; r < 16; ++r)
        regions.push_back(Texture::fromTexture(atlas, runtime::Rectangle((r % 4) * 64, (r / 4) * 64, 64, 64)));

    auto layer = std::make_shared<Sprite>();
    engine->stage()->addChild(layer);
    std::vector<Mover> movers;
    movers.reserve(kImages);
    // The fixed seed gives every run the same positions and speeds, so results can be compared.
    uint32_t seed = 12345;
    // A linear congruential generator that relies on unsigned wrap-around. The top 24 bits are
    // divided by 2^24, giving a value from 0 up to but not including 1. The first call yields
    // about 0.0204, which puts the first image at x 13.06.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / static_cast<double>(1u << 24);
    };
    for (int i = 0; i < kImages; ++i) {
        // Neighbouring images take different regions of the one atlas, and each region serves 625
        // images. The scale of 0.25 turns 64 x 64 into 16 x 16.
        auto image = std::make_shared<Image>(regions[static_cast<size_t>(i) % regions.size()]);
        image->setX(next() * kWidth);
        image->setY(next() * kHeight);
        image->setScaleX(0.25);
        image->setScaleY(0.25);
        layer->addChild(image);
        // Each speed lies from -2 up to just under 2. Braced initialisers are evaluated left to
        // right, so dx always takes the earlier random number.
        movers.push_back({image, next() * 4 - 2, next() * 4 - 2});
    }

    auto frame = [&] {
        for (Mover& m : movers) {
            double x = m.image->x() + m.dx, y = m.image->y() + m.dy;
            // The position may overshoot the edge for one frame; the reversed speed brings it back
            // on the next. At x 639 with dx 2 the image is drawn at 641, then at 639 again.
            if (x < 0 || x > kWidth) m.dx = -m.dx;
            if (y < 0 || y > kHeight) m.dy = -m.dy;
            m.image->setX(x);
            m.image->setY(y);
        }
        engine->render();
        if (recorder) recorder->clearRecords();
    };
    for (int i = 0; i < 5; ++i) frame();  // pools, buffers and programs reach their steady size

    uint64_t allocationsBefore = benchsupport::allocationCount();
    for (auto _ : state) frame();
    uint64_t allocations = benchsupport::allocationCount() - allocationsBefore;

    // Read once after the loop, so this is the count left by the last rendering and not an
    // average.
    state.counters["draws/frame"] = engine->support().drawCount();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["images"] = kImages;

    engine->dispose();
}

void BM_TenThousandImages_Recording(benchmark::State& state) { renderScene(state, true); }
void BM_TenThousandImages_Mesa(benchmark::State& state) { renderScene(state, false); }

}  // namespace

BENCHMARK(BM_TenThousandImages_Recording)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenThousandImages_Mesa)->Unit(benchmark::kMillisecond);
