// Sprite benchmark: N images of one 26 x 37 texture with transparent edges, blended
// ("normal"), moving and bouncing inside a 640 x 960 stage. Every frame moves all
// sprites, renders the stage and then waits for finished pixels (a one-pixel read-back).
//
//   velmora_sprite_bench N[,N...] [gles|recording|recording-copy] [frames] [passes]
//
// Several sizes run one after the other, each in a process of its own (so each starts
// from the same heap), `passes` times over (3 unless given), and then the cost per image
// of each against the first is printed, from each size's median pass: of the whole frame,
// and of the drawing alone (the frame without the moving loop, which is this program's own
// code standing in for a game's). Passes taken in turns see the same load on a shared
// machine, where one pass of each swings by a third.
//
// The recording context drops its copy of the vertices unless "recording-copy" asks
// for it (tests read that copy; the engine does not).
//
// Each size runs at least `frames` frames and at least half a second: a few
// milliseconds of frames of a small size swing by a third from run to run.
//
// The heap is on the machine's ordinary pages; GLIBC_TUNABLES=glibc.malloc.hugetlb=1
// puts it on huge pages (the line says which).
//
// Prints ms per frame (whole frame; engine part = moving + render, of it the moving;
// wait = read-back),
// ns per image, draw calls and heap allocations (operator new) per steady frame; and
// "floor-move", what a bare loop costs that reads and writes the same two numbers in N
// plain records lying as far apart as the images do: the memory's share of the moving.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "display/core/Engine.h"
#include "display/core/RenderSupport.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/textures/Texture.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/system/EventLoop.h"
#include "sprites/SpritePictures.h"
#include "support/AllocCounter.h"

namespace {

using engine::core::Engine;
using engine::display::Image;
using engine::display::Sprite;
using engine::textures::Texture;
using Clock = std::chrono::steady_clock;

constexpr int kStageWidth = 640, kStageHeight = 960;
constexpr int kSpriteWidth = 26, kSpriteHeight = 37;
constexpr double kMinMeasuredMs = 500;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// An opaque ellipse with a soft transparent rim, premultiplied.
std::shared_ptr<runtime::BitmapData> spriteBitmap() {
    auto bitmap = std::make_shared<runtime::BitmapData>(kSpriteWidth, kSpriteHeight, true, 0);
    for (int y = 0; y < kSpriteHeight; ++y) {
        for (int x = 0; x < kSpriteWidth; ++x) {
            bitmap->setPixel32(x, y, spritepictures::spriteAlpha(x, y) << 24 | 0xE08030u);
        }
    }
    return bitmap;
}

struct Mover {
    Image* image;
    double dx, dy;
};

// The most common distance between consecutive images in memory.
size_t imageSpacing(const std::vector<Mover>& movers) {
    std::vector<std::ptrdiff_t> gaps;
    for (size_t i = 1; i < movers.size(); ++i)
        gaps.push_back(reinterpret_cast<const char*>(movers[i].image) - reinterpret_cast<const char*>(movers[i - 1].image));
    if (gaps.empty()) return sizeof(Image);
    std::sort(gaps.begin(), gaps.end());
    std::ptrdiff_t best = gaps[0];
    size_t bestRun = 0;
    for (size_t i = 0, j; i < gaps.size(); i = j) {
        for (j = i; j < gaps.size() && gaps[j] == gaps[i]; ++j) {}
        if (j - i > bestRun) bestRun = j - i, best = gaps[i];
    }
    return best > 0 ? static_cast<size_t>(best) : sizeof(Image);
}

// ms per pass of the moving loop over plain records `spacing` bytes apart, touching the
// position's bytes: what the memory costs whatever the engine does (fastest of 20).
double floorMoveMs(size_t count, size_t spacing) {
    const size_t offset = 48;  // the position's place: after the shared-pointer block (16) and 32 bytes of the image
    spacing = std::max(spacing, offset + 16);
    std::vector<char> memory(count * spacing + 64);
    std::vector<Mover> records(count);
    for (size_t i = 0; i < count; ++i) records[i] = {reinterpret_cast<Image*>(memory.data() + i * spacing), 1.5, -0.5};
    double best = 1e300;
    for (int pass = 0; pass < 25; ++pass) {
        Clock::time_point start = Clock::now();
        for (Mover& m : records) {
            auto* position = reinterpret_cast<double*>(reinterpret_cast<char*>(m.image) + offset);
            double x = position[0] + m.dx, y = position[1] + m.dy;
            if (x < 0 || x > kStageWidth - kSpriteWidth) m.dx = -m.dx;
            if (y < 0 || y > kStageHeight - kSpriteHeight) m.dy = -m.dy;
            position[0] = x;
            position[1] = y;
        }
        if (pass >= 5) best = std::min(best, msSince(start));
    }
    return best;
}

struct Cost {
    double nsPerImage = 0;      // whole frame
    double drawNsPerImage = 0;  // without the moving loop
};

const char* heapPages() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && std::strstr(tunables, "glibc.malloc.hugetlb=1") ? "huge-pages" : "small-pages";
}

// Measures one size; prints its line and answers its costs (0 on failure).
Cost runSize(int count, const std::string& contextKind, int frames) {
    // "recording-copy": the recording context also keeps its copy of every vertex upload, as tests read it.
    const bool keepsCopy = contextKind == "recording-copy";
    const bool recording = contextKind == "recording" || keepsCopy;

    auto stage3D = std::make_shared<runtime::Stage3D>();
    runtime::RecordingContext3D* recorder = nullptr;
    if (recording) {
        stage3D->setContextFactory([&recorder, keepsCopy](const std::string&, const std::string& profile) {
            auto context = std::make_shared<runtime::RecordingContext3D>(profile);
            context->setKeepsVertexData(keepsCopy);
            recorder = context.get();
            return context;
        });
    }
    auto nativeStage = std::make_shared<runtime::Stage>(kStageWidth, kStageHeight);
    nativeStage->setColor(0x202040);
    auto engine = std::make_unique<Engine>(Engine::RootClass::of<Sprite>("Sprite"), nativeStage, std::nullopt,
                                           stage3D, "auto", "baseline");
    for (int i = 0; i < 4 && !Engine::context(); ++i) runtime::EventLoop::instance().runPending();
    runtime::Context3D* context = Engine::context();
    if (!context) {
        std::fprintf(stderr, "no GPU context\n");
        return {};
    }

    auto texture = Texture::fromBitmapData(spriteBitmap(), false, false, 1);
    auto layer = std::make_shared<Sprite>();
    engine->stage()->addChild(layer);
    std::vector<Mover> movers;
    movers.reserve(static_cast<size_t>(count));
    uint32_t seed = 12345;
    auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / static_cast<double>(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
        auto image = std::make_shared<Image>(texture);
        image->setX(random() * (kStageWidth - kSpriteWidth));
        image->setY(random() * (kStageHeight - kSpriteHeight));
        layer->addChild(image);
        movers.push_back({image.get(), random() * 4 - 2, random() * 4 - 2});
    }

    uint32_t pixel = 0;
    double engineMs = 0, moveMs = 0, waitMs = 0;
    auto frame = [&] {
        Clock::time_point start = Clock::now();
        for (Mover& m : movers) {
            double x = m.image->x() + m.dx, y = m.image->y() + m.dy;
            if (x < 0 || x > kStageWidth - kSpriteWidth) m.dx = -m.dx;
            if (y < 0 || y > kStageHeight - kSpriteHeight) m.dy = -m.dy;
            m.image->setX(x);
            m.image->setY(y);
        }
        Clock::time_point moved = Clock::now();
        engine->render();
        if (recorder) recorder->clearRecords();
        Clock::time_point rendered = Clock::now();
        context->drawToPixels(&pixel, 1, 1);  // waits until the frame's pixels exist
        engineMs += std::chrono::duration<double, std::milli>(rendered - start).count();
        moveMs += std::chrono::duration<double, std::milli>(moved - start).count();
        waitMs += msSince(rendered);
    };

    for (int i = 0; i < 10; ++i) frame();  // pools, buffers and programs reach their steady size
    engineMs = moveMs = waitMs = 0;
    uint64_t allocationsBefore = benchsupport::allocationCount();
    const runtime::Context3D::FrameCounts countsBefore = context->frameCounts();
    const double cpuStart = spritepictures::processCpuMs();
    Clock::time_point start = Clock::now();
    int measured = 0;
    for (; measured < frames || msSince(start) < kMinMeasuredMs; ++measured) frame();
    double totalMs = msSince(start);
    const double cpuMs = spritepictures::processCpuMs() - cpuStart;
    frames = measured;
    uint64_t allocations = benchsupport::allocationCount() - allocationsBefore;
    const runtime::Context3D::FrameCounts& counts = context->frameCounts();

    double perFrame = totalMs / frames;
    const size_t spacing = imageSpacing(movers);
    std::printf(
        "N=%d context=%s heap=%s frames=%d ms/frame=%.3f engine-ms/frame=%.3f (move %.3f) wait-ms/frame=%.3f "
        "ns/image=%.1f process-cpu-ms/frame=%.3f draws/frame=%d (made %.1f; frames whole %llu, in parts %llu) "
        "allocs/frame=%.2f floor-move=%.3f (images %zu bytes apart)\n",
        count, contextKind.c_str(), heapPages(), frames, perFrame, engineMs / frames, moveMs / frames, waitMs / frames,
        perFrame * 1e6 / count, cpuMs / frames, engine->support().drawCount(),
        static_cast<double>(counts.drawsMade - countsBefore.drawsMade) / frames,
        static_cast<unsigned long long>(counts.whole - countsBefore.whole),
        static_cast<unsigned long long>(counts.partial - countsBefore.partial),
        static_cast<double>(allocations) / frames, floorMoveMs(movers.size(), spacing), spacing);
    engine->dispose();
    return {perFrame * 1e6 / count, (perFrame - moveMs / frames) * 1e6 / count};
}

// runSize in a process of its own, so that each size starts from the same heap.
std::optional<Cost> runSizeInChild(int count, const std::string& contextKind, int frames) {
    int answer[2];
    if (pipe(answer) != 0) return std::nullopt;
    std::fflush(stdout);
    pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(answer[0]);
        Cost cost = runSize(count, contextKind, frames);
        std::fflush(stdout);
        ssize_t written = write(answer[1], &cost, sizeof cost);
        _exit(written == static_cast<ssize_t>(sizeof cost) && cost.nsPerImage > 0 ? 0 : 1);
    }
    close(answer[1]);
    Cost cost;
    ssize_t got = read(answer[0], &cost, sizeof cost);
    close(answer[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != static_cast<ssize_t>(sizeof cost) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return cost;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s N[,N...] [gles|recording|recording-copy] [frames] [passes]\n", argv[0]);
        return 2;
    }
    std::vector<int> counts;
    for (const char* p = argv[1]; *p;) {
        char* end = nullptr;
        long n = std::strtol(p, &end, 10);
        if (end == p || n < 1 || n > 10'000'000 || (*end && *end != ',')) {
            counts.clear();
            break;
        }
        counts.push_back(static_cast<int>(n));
        p = *end ? end + 1 : end;
    }
    const std::string contextKind = argc > 2 ? argv[2] : "recording";
    const int frames = argc > 3 ? std::atoi(argv[3]) : 100;
    const int passes = argc > 4 ? std::atoi(argv[4]) : 3;
    if (counts.empty() || frames < 1 || passes < 1 || passes > 100 ||
        (contextKind != "recording" && contextKind != "recording-copy" && contextKind != "gles")) {
        std::fprintf(stderr, "N, frames and passes (up to 100) must be positive; context is gles, recording or recording-copy\n");
        return 2;
    }
    if (counts.size() == 1) return runSize(counts[0], contextKind, frames).nsPerImage > 0 ? 0 : 1;

    std::vector<std::vector<Cost>> costs(counts.size());  // per size, one a pass
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t size = 0; size < counts.size(); ++size) {
            std::optional<Cost> cost = runSizeInChild(counts[size], contextKind, frames);
            if (!cost) return 1;
            costs[size].push_back(*cost);
        }
    }
    // Each size's median pass, of the whole frame and of the drawing alone.
    auto median = [](std::vector<Cost> passCosts, double Cost::*part) {
        std::sort(passCosts.begin(), passCosts.end(), [part](const Cost& a, const Cost& b) { return a.*part < b.*part; });
        const size_t n = passCosts.size();
        return n % 2 ? passCosts[n / 2].*part : (passCosts[n / 2 - 1].*part + passCosts[n / 2].*part) / 2;
    };
    std::vector<Cost> medians;
    for (const std::vector<Cost>& passCosts : costs)
        medians.push_back({median(passCosts, &Cost::nsPerImage), median(passCosts, &Cost::drawNsPerImage)});
    for (size_t i = 1; i < counts.size(); ++i)
        std::printf("ns/image at N=%d against N=%d (median of %d passes): %.1f against %.1f, %.2fx (drawing alone %.2fx)\n",
                    counts[i], counts[0], passes, medians[i].nsPerImage, medians[0].nsPerImage,
                    medians[i].nsPerImage / medians[0].nsPerImage, medians[i].drawNsPerImage / medians[0].drawNsPerImage);
    return 0;
}
