// The guild pages' own pictures, drawn by the sample bundle generator: the
// donation page's guild hall and the icon of the largest donation.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

// The guild hall on a dusk sky: steps, four columns under a pediment and the guild's banner on the roof.
Bytes guildHall(int side) {
    BitmapData pic(side, side, false, 0xFF202838);
    verticalGradient(pic, Rectangle(0, 0, side, side * 3 / 4), 0xFF3A4A70, 0xFF8A7A90);
    pic.fillRect(Rectangle(0, side * 3 / 4, side, side / 4), 0xFF4A3A2A);
    const int left = side / 8, width = side * 3 / 4, base = side * 7 / 8;
    for (int step = 0; step < 3; ++step)
        pic.fillRect(Rectangle(left - 6 + step * 3, base - 6 * (step + 1), width + 12 - step * 6, 6),
                     mix(0xFFC8C0B0, 0xFF8A8070, step / 3.0));
    const int colTop = side * 2 / 5, colBottom = base - 18;
    pic.fillRect(Rectangle(left + 4, colTop, width - 8, colBottom - colTop), 0xFF5A4030);  // the shaded hall behind
    for (int c = 0; c < 4; ++c)
        pic.fillRect(Rectangle(left + 6 + c * (width - 22) / 3, colTop, 10, colBottom - colTop), 0xFFE8E0D0);
    pic.fillRect(Rectangle(left + width / 2 - 8, colBottom - 26, 16, 26), 0xFF2A1A10);  // the door
    pic.fillRect(Rectangle(left - 2, colTop - 8, width + 4, 8), 0xFFD8D0C0);
    const int roofHeight = side / 6;
    for (int row = 0; row < roofHeight; ++row) {  // a pediment over the columns
        const int half = (width / 2 + 2) * (row + 1) / roofHeight;
        pic.fillRect(Rectangle(side / 2 - half, colTop - 8 - roofHeight + row, 2 * half, 1), 0xFFB04030);
    }
    const int poleTop = colTop - 8 - roofHeight - side / 6;
    pic.fillRect(Rectangle(side / 2 - 1, poleTop, 3, side / 6), 0xFF3A2A1A);
    pic.fillRect(Rectangle(side / 2 + 2, poleTop, side / 6, side / 12), 0xFFF0C040);
    frame(pic, Rectangle(0, 0, side, side), 0xFFC8A040);
    return png(pic);
}

Files guildPictures() {
    Files files;
    files["Assets/GoodsIcon/guildbuild/1.png"] = guildHall(100);
    files["Assets/GoodsIcon/81.png"] = thingPicture(64, Thing::Medal, 0xFF7A2A8A);
    return files;
}

const RegisterPictures registered("guild", &guildPictures);

}  // namespace
