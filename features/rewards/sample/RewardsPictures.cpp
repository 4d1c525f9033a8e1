// The reward events' own pictures, drawn by the sample bundle generator: the
// login cards' background (75) and back (2000).
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files rewardsPictures() {
    Files files;
    BitmapData card(160, 220, true, 0x00000000);
    card.fillRect(Rectangle(0, 0, 160, 220), 0xFF2A2438);
    frame(card, Rectangle(0, 0, 160, 220), 0xFFC8A040);
    files["Assets/GoodsIcon/75.png"] = png(card);
    // A card still face down: a lattice under a gold star, so it reads as a back
    // and not as a prize.
    BitmapData back(72, 72, true, 0x00000000);
    back.fillRect(Rectangle(0, 0, 72, 72), 0xFF5A2A7A);
    for (int y = 3; y < 69; ++y)
        for (int x = 3; x < 69; ++x)
            if ((x + y) % 12 == 0 || (x - y + 72) % 12 == 0) back.setPixel32(x, y, 0xFF7A4A9A);
    drawThing(back, Rectangle(12, 12, 48, 48), Thing::Star, 0xFFE0C060);
    frame(back, Rectangle(0, 0, 72, 72), 0xFFE0C060);
    frame(back, Rectangle(2, 2, 68, 68), 0xFFE0C060);
    files["Assets/GoodsIcon/2000.png"] = png(back);
    return files;
}

const RegisterPictures registered("rewards", &rewardsPictures);

}  // namespace
