// The draw page's own pictures, drawn by the sample bundle generator: its
// background (9), the looping marker on the draw position ("xz") and the
// flash where a drawn fairy landed ("dj").
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

// Frames of `side` x `height` in one row; `paint(frame, x0)` draws frame f at x0.
template <class Paint>
Files clip(const std::string& base, int frames, int side, int height, Paint paint) {
    return frameClip(base, BitmapData(side * frames, height, true, 0x00000000), frames, side, height, paint);
}

// Blocks of 4 x 4 so the compressed picture stays as drawn.
void block(BitmapData& sheet, int x, int y, uint32_t alpha, uint32_t colour) {
    sheet.fillRect(Rectangle(x, y, 4, 4), std::min<uint32_t>(alpha, 255) << 24 | (colour & 0xFFFFFF));
}

// A gold ring that breathes around the position.
Files marker() {
    constexpr int kSide = 128;
    return clip("Assets/Ui/fairy/effect/xz", 4, kSide, kSide, [](BitmapData& sheet, int f, int x0) {
        const double radius = 34 + 4 * std::sin(f * 3.14159 / 2);
        for (int by = 0; by < kSide; by += 4)
            for (int bx = 0; bx < kSide; bx += 4) {
                const double d = std::hypot(bx + 2 - kSide / 2.0, by + 2 - kSide / 2.0);
                const double edge = std::abs(d - radius);
                if (edge <= 5) block(sheet, x0 + bx, by, static_cast<uint32_t>(240 * (1 - edge / 5)), 0xFFFFD040);
            }
    });
}

// A beam that falls onto the position and bursts there. The clip stands a
// little left of and above the marker, so its burst is drawn off its centre.
Files flash() {
    constexpr int kSide = 128, kHeight = 256;
    constexpr double burstX = kSide / 2.0 + 20, burstY = kHeight / 2.0 + 63;
    return clip("Assets/Ui/fairy/effect/dj", 4, kSide, kHeight, [&](BitmapData& sheet, int f, int x0) {
        const double radius = 8 + f * 7;
        for (int by = 0; by < kHeight; by += 4)
            for (int bx = 0; bx < kSide; bx += 4) {
                const double dx = bx + 2 - burstX, dy = by + 2 - burstY;
                const double d = std::hypot(dx, dy);
                uint32_t alpha = 0;
                if (d <= radius) alpha = static_cast<uint32_t>(250 * (1 - d / (radius + 8)));
                if (std::abs(dx) <= 8 && dy < 0) alpha = std::max(alpha, static_cast<uint32_t>(180 - 40 * f));
                if (alpha > 0) block(sheet, x0 + bx, by, alpha, 0xFFFFF6C0);
            }
    });
}

Files drawPictures() {
    Files files;
    BitmapData bg(640, 960, false, 0xFF000000);
    verticalGradient(bg, Rectangle(0, 0, 640, 960), 0xFF2A1E44, 0xFF0E0A1C);
    // Faint stars behind the page.
    for (int n = 0; n < 90; ++n) {
        const int x = (n * 151) % 636, y = (n * 97) % 956;
        bg.fillRect(Rectangle(x, y, 2, 2), 0xFF7868A8);
    }
    files["Assets/singleTexture/contentbg/9.png"] = png(bg);
    addFiles(files, marker(), "fairy draw");
    addFiles(files, flash(), "fairy draw");
    return files;
}

const RegisterPictures registered("fairy", &drawPictures);

}  // namespace
