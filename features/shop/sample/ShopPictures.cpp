// The shop's own pictures, drawn by the sample bundle generator: the three bag
// pictures of the investment rewards (64, 65, 66) and the backgrounds of the
// first-recharge (1), plans (11) and rewards (12) pages.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files shopPictures() {
    Files files;
    const uint32_t grounds[] = {0xFF8A5A2A, 0xFF6A7A8A, 0xFFB08A20};
    for (int bag = 0; bag < 3; ++bag)
        files["Assets/GoodsIcon/" + std::to_string(64 + bag) + ".png"] = thingPicture(64, Thing::Chest, grounds[bag]);
    const std::pair<int, uint32_t> backgrounds[] = {{1, 0xFF3A2A20}, {11, 0xFF2A3A20}, {12, 0xFF20303A}};
    for (const auto& [key, top] : backgrounds) {
        BitmapData bg(640, 600, false, 0xFF000000);
        verticalGradient(bg, Rectangle(0, 0, 640, 600), top, 0xFF0C0C0C);
        frame(bg, Rectangle(0, 0, 640, 600), 0xFFC8A040);
        files["Assets/singleTexture/contentbg/" + std::to_string(key) + ".png"] = png(bg);
    }
    return files;
}

const RegisterPictures registered("shop", &shopPictures);

}  // namespace
