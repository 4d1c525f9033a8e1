// The hero pages' own pictures, drawn by the sample bundle generator.
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

// The pick prompt over an empty hero card: a hand tapping, a ripple widening from
// its fingertip at the frame's centre, so it reads as "tap here" and not as a
// busy ring. Four 64 x 64 frames drawn in 4 x 4 blocks, which the compressed
// picture keeps as drawn.
Files pickPrompt(const std::string& base) {
    constexpr int kFrames = 4, kSide = 64, kCell = 4;
    static const char* const kHand[] = {
        ".......oo.......",  //
        "......o##o......",  //
        "......o##o......",  //
        "......o##ooo....",  //
        "......o##o##oo..",  //
        "...oo.o##o##o#o.",  //
        "...o#oo#######o.",  //
        "....o#########o.",  //
        ".....o#######o..",
    };
    constexpr int kTipRow = 7;  // the fingertip's cell row, just above the centre
    BitmapData sheet(kSide * kFrames, kSide, true, 0x00000000);
    std::vector<Region> regions;
    const std::string name = base.substr(base.find_last_of('/') + 1);
    for (int f = 0; f < kFrames; ++f) {
        const int left = f * kSide;
        char frameName[64];
        std::snprintf(frameName, sizeof frameName, "%s_%02d", name.c_str(), f);
        regions.push_back({frameName, Rectangle(left, 0, kSide, kSide)});
        if (f > 0) {
            const double radius = 4 + f * 6;
            for (int by = 0; by < kSide; by += kCell)
                for (int bx = 0; bx < kSide; bx += kCell) {
                    const double d = std::hypot(bx + 2 - kSide / 2.0, by + 2 - kTipRow * kCell);
                    const double edge = std::abs(d - radius);
                    if (edge > 3) continue;
                    const uint32_t alpha = static_cast<uint32_t>(230 - f * 40);
                    sheet.fillRect(Rectangle(left + bx, by, kCell, kCell), alpha << 24 | 0xF0D060);
                }
        }
        // Raised in the first frame, pressed in the others.
        const int lift = f == 0 ? -1 : 0;
        for (int row = 0; row < static_cast<int>(std::size(kHand)); ++row) {
            const int y = (kTipRow + row + lift) * kCell;
            if (y < 0 || y >= kSide) continue;
            for (int col = 0; col < 16; ++col) {
                const char c = kHand[row][col];
                if (c == '.') continue;
                sheet.fillRect(Rectangle(left + col * kCell, y, kCell, kCell), c == 'o' ? 0xFF6A4020 : 0xFFFFF4E0);
            }
        }
    }
    return {{base + ".atf", compressedTexture(sheet)}, {base + ".xml", atlasXml((name + ".atf").c_str(), regions)}};
}

Files heroPictures() { return pickPrompt("Assets/Ui/yingling/effect/yl_select"); }

const RegisterPictures registered("hero", &heroPictures);

}  // namespace
