// The village's own pictures, drawn by the sample bundle generator: the
// village ground behind the main window's pages with the bands of its bars, the hero choice's list
// backdrop, and the building pictures by their table icon.
#include <algorithm>
#include <cmath>

#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

// A house seen from the front: walls, a roof and a door, standing on the bottom edge.
Bytes building(uint32_t wall, uint32_t roof, int floors) {
    constexpr int side = 128;
    BitmapData pic(side, side, true, 0x00000000);
    const int wallTop = side - 24 * floors - 12;
    pic.fillRect(Rectangle(20, wallTop, 88, side - wallTop), wall);
    for (int row = 0; row < 36; ++row) {  // a gable roof over the walls
        const int half = 8 + row * 56 / 36;
        pic.fillRect(Rectangle(64 - half, wallTop - 36 + row, 2 * half, 1), roof);
    }
    pic.fillRect(Rectangle(54, side - 30, 20, 30), 0xFF3A2410);
    for (int f = 0; f < floors; ++f) {
        pic.fillRect(Rectangle(30, wallTop + 8 + 24 * f, 14, 12), 0xFFF0D890);
        pic.fillRect(Rectangle(84, wallTop + 8 + 24 * f, 14, 12), 0xFFF0D890);
    }
    frame(pic, Rectangle(20, wallTop, 88, side - wallTop), 0xFF2A1A0A);
    return png(pic);
}

Files villagePictures() {
    Files files;
    // The whole screen: the status bar's band, the ground, the tab bar's band.
    BitmapData ground(640, 960, false, 0xFF1A2030);
    verticalGradient(ground, Rectangle(0, 96, 640, 300), 0xFF88B8E0, 0xFFD8E8C0);
    verticalGradient(ground, Rectangle(0, 396, 640, 460), 0xFF6A9A40, 0xFF3A6020);
    for (int x = 0; x < 640; ++x) {  // far hills
        const int top = 356 + static_cast<int>(30 * std::sin(x / 80.0) + 12 * std::sin(x / 27.0));
        ground.fillRect(Rectangle(x, top, 1, 396 - top + 10), 0xFF5A8A48);
    }
    ground.fillRect(Rectangle(0, 95, 640, 2), 0xFFC8A040);
    ground.fillRect(Rectangle(0, 855, 640, 2), 0xFFC8A040);
    files["Assets/singleTexture/contentbg/22.png"] = png(ground);

    BitmapData list(600, 420, false, 0xFF000000);
    verticalGradient(list, Rectangle(0, 0, 600, 420), 0xFF4A3424, 0xFF2A1C12);
    frame(list, Rectangle(0, 0, 600, 420), 0xFFC8A040);
    files["Assets/singleTexture/contentbg/18.png"] = png(list);

    files["Assets/GoodsIcon/building/1.png"] = building(0xFFB0A090, 0xFF8A2A20, 3);  // the town hall
    files["Assets/GoodsIcon/building/2.png"] = building(0xFFC8A060, 0xFFD8C040, 1);  // the farm
    files["Assets/GoodsIcon/building/3.png"] = building(0xFF8A6038, 0xFF5A4030, 2);  // the sawmill
    return files;
}

const RegisterPictures registered("village", &villagePictures);

}  // namespace
