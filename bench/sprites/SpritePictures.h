#pragma once
// The sprite benchmark's pictures for the programs that draw them without the
// engine: its 26 x 37 ellipse (premultiplied, RGBA bytes), its 640 x 960 stage, and
// the same start positions, steps and bounces.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace spritepictures {

constexpr int kStageWidth = 640, kStageHeight = 960;
constexpr int kSpriteWidth = 26, kSpriteHeight = 37;

// An opaque ellipse with a soft transparent rim: the alpha of a pixel, 0 to 255.
inline uint32_t spriteAlpha(int x, int y) {
    double dx = (x + 0.5 - kSpriteWidth / 2.0) / (kSpriteWidth / 2.0);
    double dy = (y + 0.5 - kSpriteHeight / 2.0) / (kSpriteHeight / 2.0);
    double d = std::sqrt(dx * dx + dy * dy);
    double a = d >= 1 ? 0 : d < 0.8 ? 1 : (1 - d) / 0.2;
    return static_cast<uint32_t>(a * 255);
}

inline std::vector<uint8_t> spritePixels() {
    std::vector<uint8_t> pixels(kSpriteWidth * kSpriteHeight * 4);
    for (int y = 0; y < kSpriteHeight; ++y)
        for (int x = 0; x < kSpriteWidth; ++x) {
            const uint32_t alpha = spriteAlpha(x, y);
            uint8_t* p = &pixels[(y * kSpriteWidth + x) * 4];
            p[0] = static_cast<uint8_t>(0xE0 * alpha / 255);
            p[1] = static_cast<uint8_t>(0x80 * alpha / 255);
            p[2] = static_cast<uint8_t>(0x30 * alpha / 255);
            p[3] = static_cast<uint8_t>(alpha);
        }
    return pixels;
}

struct Mover {
    double x, y, dx, dy;
    // One frame's step, bouncing off the stage's edges.
    void step() {
        double nx = x + dx, ny = y + dy;
        if (nx < 0 || nx > kStageWidth - kSpriteWidth) dx = -dx;
        if (ny < 0 || ny > kStageHeight - kSpriteHeight) dy = -dy;
        x = nx, y = ny;
    }
};

// The benchmark's generator and order: x, y, then the steps, image by image.
inline std::vector<Mover> movers(int count) {
    std::vector<Mover> out(static_cast<size_t>(count));
    uint32_t seed = 12345;
    auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / static_cast<double>(1u << 24);
    };
    for (Mover& m : out) {
        m.x = random() * (kStageWidth - kSpriteWidth);
        m.y = random() * (kStageHeight - kSpriteHeight);
        m.dx = random() * 4 - 2;
        m.dy = random() * 4 - 2;
    }
    return out;
}

// "N [frames]" from the command line; false, with the usage printed, when they
// are missing or not positive.
inline bool readCountAndFrames(int argc, char** argv, int& count, int& frames) {
    count = argc > 1 ? std::atoi(argv[1]) : 0;
    frames = argc > 2 ? std::atoi(argv[2]) : 100;
    if (count >= 1 && frames >= 1) return true;
    std::fprintf(stderr, "usage: %s N [frames] (both positive)\n", argv[0]);
    return false;
}

// CPU time of every thread of the process (the rasteriser's included), in ms: on a
// shared machine it swings far less than the time on the clock.
inline double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct FrameTimes {
    double ms = 0, cpuMs = 0, waitMs = 0;  // per frame
    double processCpuMs = 0;               // per frame, all threads
};

// `draw` issues a frame, `wait` waits until its pixels exist; ten frames first let
// buffers reach their size, then `frames` are timed.
template <class Draw, class Wait>
FrameTimes timeFrames(int frames, Draw&& draw, Wait&& wait) {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    FrameTimes sum;
    auto one = [&] {
        const auto start = Clock::now();
        draw();
        const auto drawn = Clock::now();
        wait();
        sum.cpuMs += ms(drawn - start);
        sum.waitMs += ms(Clock::now() - drawn);
    };
    for (int i = 0; i < 10; ++i) one();
    sum = {};
    const double cpuStart = processCpuMs();
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) one();
    sum.ms = ms(Clock::now() - start);
    sum.processCpuMs = (processCpuMs() - cpuStart) / frames;
    sum.ms /= frames, sum.cpuMs /= frames, sum.waitMs /= frames;
    return sum;
}

}  // namespace spritepictures
