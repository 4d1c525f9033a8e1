// The village's own pictures, drawn by the sample bundle generator: the
// village ground behind the main window's pages with the bands of its bars, the hero choice's list
// backdrop, the building pictures by their table icon, and the grid page's
// connector and position highlight clips.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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

// Compressed sheets have sides of powers of two.
int sheetSide(int n) {
    int side = 4;
    while (side < n) side *= 2;
    return side;
}

// Four frames of a glowing bar (a connector between two grid positions),
// brightest in the middle frames, as a one-level compressed sheet with its atlas.
Files connectorClip(const std::string& base, int width, int height) {
    constexpr int kFrames = 4;
    // Frames that differ only slightly keep pictures of the page alike at any moment of the clip.
    const uint32_t alphas[kFrames] = {236, 240, 244, 240};
    BitmapData sheet(sheetSide(width * kFrames), sheetSide(height), true, 0x00000000);
    std::vector<Region> regions;
    const std::string name = base.substr(base.find_last_of('/') + 1);
    for (int f = 0; f < kFrames; ++f) {
        char frameName[64];
        std::snprintf(frameName, sizeof frameName, "%s_%02d", name.c_str(), f);
        regions.push_back({frameName, Rectangle(f * width, 0, width, height)});
        sheet.fillRect(Rectangle(f * width, 0, width, height), alphas[f] << 24 | 0xF0C040);
        // A bright core along the bar's length.
        if (width > height)
            sheet.fillRect(Rectangle(f * width, height / 2 - 4, width, 8), alphas[f] << 24 | 0xFFF8C0);
        else
            sheet.fillRect(Rectangle(f * width + width / 2 - 4, 0, 8, height), alphas[f] << 24 | 0xFFF8C0);
    }
    return {{base + ".atf", compressedTexture(sheet)}, {base + ".xml", atlasXml((name + ".atf").c_str(), regions)}};
}

// The highlight of a grid position: four frames of a glowing outline the size
// of the slot, and a 4 x 4 marker whose frame offset puts the outline on the
// slot from where the slot places the clip.
Files positionClip(const std::string& base) {
    constexpr int kFrames = 4, kWidth = 172, kHeight = 152, kLine = 4;
    constexpr int kOffsetX = 13, kOffsetY = -55;
    const uint32_t alphas[kFrames] = {236, 240, 244, 240};
    BitmapData sheet(sheetSide(kWidth * kFrames + 4), sheetSide(kHeight), true, 0x00000000);
    const std::string name = base.substr(base.find_last_of('/') + 1);
    std::string xml = "<TextureAtlas imagePath=\"" + name + ".atf\">";
    for (int f = 0; f < kFrames; ++f) {
        const uint32_t colour = alphas[f] << 24 | 0xFFE060;
        const int left = f * kWidth;
        sheet.fillRect(Rectangle(left, 0, kWidth, kLine), colour);
        sheet.fillRect(Rectangle(left, kHeight - kLine, kWidth, kLine), colour);
        sheet.fillRect(Rectangle(left, 0, kLine, kHeight), colour);
        sheet.fillRect(Rectangle(left + kWidth - kLine, 0, kLine, kHeight), colour);
        char region[160];
        std::snprintf(region, sizeof region,
                      "<SubTexture name=\"%s_%02d\" x=\"%d\" y=\"0\" width=\"%d\" height=\"%d\"/>", name.c_str(), f,
                      left, kWidth, kHeight);
        xml += region;
    }
    char marker[200];
    std::snprintf(marker, sizeof marker,
                  "<SubTexture name=\"%s_%02d\" x=\"%d\" y=\"0\" width=\"4\" height=\"4\" frameX=\"%d\" "
                  "frameY=\"%d\" frameWidth=\"4\" frameHeight=\"4\"/>",
                  name.c_str(), kFrames, kWidth * kFrames, kOffsetX, kOffsetY);
    xml += marker;
    xml += "</TextureAtlas>";
    return {{base + ".atf", compressedTexture(sheet)}, {base + ".xml", xml}};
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
    addFiles(files, connectorClip("Assets/Ui/village/effect/hengdian", 48, 16), "village connectors");
    addFiles(files, connectorClip("Assets/Ui/village/effect/shudian", 16, 40), "village connectors");
    addFiles(files, positionClip("Assets/Ui/village/effect/frame"), "village highlight");
    return files;
}

const RegisterPictures registered("village", &villagePictures);

}  // namespace
