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
    BitmapData back(72, 72, true, 0x00000000);
    back.fillRect(Rectangle(0, 0, 72, 72), 0xFF5A2A7A);
    frame(back, Rectangle(0, 0, 72, 72), 0xFFE0C060);
    back.fillRect(Rectangle(28, 16, 16, 40), 0xFFE0C060);
    files["Assets/GoodsIcon/2000.png"] = png(back);
    return files;
}

const RegisterPictures registered("rewards", &rewardsPictures);

}  // namespace
