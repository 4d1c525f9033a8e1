// The village's own pictures, drawn by the sample bundle generator: the
// village ground behind the main window's pages with the bands of its bars, the hero choice's list
// backdrop, the building pictures by their table icon, the grid page's
// connector and position highlight clips, the mines' backgrounds (JPEG), the
// tool page's backdrop, the tools' and rewards' goods icons, the marks on a
// mine's track and the digging clip.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

// A house seen from the front: walls, a roof and a door, standing on the bottom edge.
// Even the three-floor house leaves the picture's top quarter empty: a slot shows
// a running work's countdown and speed-up button there.
Bytes building(uint32_t wall, uint32_t roof, int floors) {
    constexpr int side = 128, floorHeight = 20, roofHeight = 28;
    BitmapData pic(side, side, true, 0x00000000);
    const int wallTop = side - floorHeight * floors - 12;
    pic.fillRect(Rectangle(20, wallTop, 88, side - wallTop), wall);
    for (int row = 0; row < roofHeight; ++row) {  // a gable roof over the walls
        const int half = 8 + row * 56 / roofHeight;
        pic.fillRect(Rectangle(64 - half, wallTop - roofHeight + row, 2 * half, 1), roof);
    }
    pic.fillRect(Rectangle(54, side - 30, 20, 30), 0xFF3A2410);
    for (int f = 0; f < floors; ++f) {
        pic.fillRect(Rectangle(30, wallTop + 6 + floorHeight * f, 14, 11), 0xFFF0D890);
        pic.fillRect(Rectangle(84, wallTop + 6 + floorHeight * f, 14, 11), 0xFFF0D890);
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
    // Frames that differ by less than the tour pictures allow keep pictures of the page alike at any
    // moment of the clip.
    const uint32_t alphas[kFrames] = {239, 240, 241, 240};
    return frameClip(base, BitmapData(sheetSide(width * kFrames), sheetSide(height), true, 0x00000000), kFrames, width,
                     height, [&](BitmapData& sheet, int f, int left) {
                         sheet.fillRect(Rectangle(left, 0, width, height), alphas[f] << 24 | 0xF0C040);
                         // A bright core along the bar's length.
                         if (width > height)
                             sheet.fillRect(Rectangle(left, height / 2 - 4, width, 8), alphas[f] << 24 | 0xFFF8C0);
                         else
                             sheet.fillRect(Rectangle(left + width / 2 - 4, 0, 8, height), alphas[f] << 24 | 0xFFF8C0);
                     });
}

// The highlight of a grid position: four frames of a glowing outline around
// the slot, its bottom line below the slot's name (a whole number of the sheet's 4 x 4 blocks, which keep
// the line solid), and a 4 x 4 marker whose frame offset puts the outline on the
// slot from where the slot places the clip.
Files positionClip(const std::string& base) {
    constexpr int kFrames = 4, kWidth = 172, kHeight = 156, kLine = 4;
    constexpr int kOffsetX = 13, kOffsetY = -55;
    const uint32_t alphas[kFrames] = {239, 240, 241, 240};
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

// A mine seen from the side: rock bands in the mine's tint, a lit tunnel along
// the track the heroes walk, and the mine's number of lamps.
Bytes mineBackground(int mine) {
    constexpr int kWidth = 585, kHeight = 126;
    const uint32_t tints[] = {0xFF6A5A48, 0xFF3A3A52, 0xFF4A3A2A, 0xFF2A4A5A, 0xFF6A3A2A, 0xFF3A5A5A, 0xFF4A2A4A};
    const uint32_t tint = tints[(mine - 1) % 7];
    BitmapData pic(kWidth, kHeight, false, 0xFF101010);
    verticalGradient(pic, Rectangle(0, 0, kWidth, kHeight), mix(tint, 0xFF000000, 0.2), mix(tint, 0xFF000000, 0.7));
    for (int band = 0; band < 4; ++band)
        pic.fillRect(Rectangle(0, 38 + band * 6, kWidth, 2), mix(tint, 0xFFFFFFFF, 0.15));
    verticalGradient(pic, Rectangle(140, 78, 380, 44), 0xFF3A3024, 0xFF1A1410);
    pic.fillRect(Rectangle(140, 116, 380, 3), 0xFF8A7050);
    for (int lamp = 0; lamp < mine; ++lamp)
        pic.fillRect(Rectangle(530 + (lamp % 4) * 12, 96 + (lamp / 4) * 12, 6, 6), 0xFFF0D060);
    frame(pic, Rectangle(0, 0, kWidth, kHeight), 0xFFC8A040);
    return jpeg(pic);
}

// A mark on a mine's track: a small pennant (0: the crew's own mark).
Bytes trackMark(uint32_t colour) {
    BitmapData pic(20, 20, true, 0x00000000);
    pic.fillRect(Rectangle(3, 2, 2, 18), 0xFF3A2A1A);
    for (int row = 0; row < 10; ++row) pic.fillRect(Rectangle(5, 2 + row, 14 - row * 14 / 10, 1), colour);
    return png(pic);
}

// The digging clip: four frames of a pick whose blade glints; the frames differ
// only slightly, so pictures of the page look alike at any moment of the clip.
Files diggingClip(const std::string& base) {
    constexpr int kFrames = 4, kSide = 32;
    BitmapData sheet(sheetSide(kSide * kFrames), sheetSide(kSide), true, 0x00000000);
    std::vector<Region> regions;
    const std::string name = base.substr(base.find_last_of('/') + 1);
    for (int f = 0; f < kFrames; ++f) {
        char frameName[64];
        std::snprintf(frameName, sizeof frameName, "%s_%02d", name.c_str(), f);
        regions.push_back({frameName, Rectangle(f * kSide, 0, kSide, kSide)});
        const uint32_t glints[kFrames] = {0xFFC0C8D0, 0xFFC4CCD4, 0xFFC8D0D8, 0xFFC4CCD4};
        sheet.fillRect(Rectangle(f * kSide + 14, 8, 4, 20), 0xFF8A6038);
        sheet.fillRect(Rectangle(f * kSide + 6, 6, 20, 4), glints[f]);
    }
    return {{base + ".atf", compressedTexture(sheet)}, {base + ".xml", atlasXml((name + ".atf").c_str(), regions)}};
}

Files villagePictures() {
    Files files;
    // The whole screen: the status bar's band, the ground, the tab bar's band.
    BitmapData ground(640, 960, false, 0xFF1A2030);
    // The hills rise above the first row's names, so that every name stands on green.
    verticalGradient(ground, Rectangle(0, 96, 640, 260), 0xFF88B8E0, 0xFFD8E8C0);
    verticalGradient(ground, Rectangle(0, 356, 640, 500), 0xFF6A9A40, 0xFF3A6020);
    for (int x = 0; x < 640; ++x) {  // far hills
        const int top = 300 + static_cast<int>(30 * std::sin(x / 80.0) + 12 * std::sin(x / 27.0));
        ground.fillRect(Rectangle(x, top, 1, 356 - top + 10), 0xFF5A8A48);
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
    files["Assets/GoodsIcon/building/4.png"] = building(0xFF9098A8, 0xFF405070, 2);  // the storehouse
    addFiles(files, connectorClip("Assets/Ui/village/effect/hengdian", 48, 16), "village connectors");
    // The column connector stands in the gap between two rows, clear of the upper
    // slot's name and the lower slot's countdown.
    addFiles(files, connectorClip("Assets/Ui/village/effect/shudian", 16, 12), "village connectors");
    addFiles(files, positionClip("Assets/Ui/village/effect/frame"), "village highlight");
    addFiles(files, diggingClip("Assets/Ui/village/effect/chutou"), "village digging");
    for (int mine = 1; mine <= 7; ++mine)
        files["Assets/singleTexture/mineBg/" + std::to_string(mine) + ".jpg"] = mineBackground(mine);

    BitmapData tools(600, 746, false, 0xFF000000);
    verticalGradient(tools, Rectangle(0, 0, 600, 746), 0xFF3A3424, 0xFF1E1A12);
    frame(tools, Rectangle(0, 0, 600, 746), 0xFFC8A040);
    files["Assets/singleTexture/contentbg/25.png"] = png(tools);

    // The rewards shown by kind (wood, the fifth currency, the scores) and the tools.
    files["Assets/GoodsIcon/42.png"] = woodPicture(64);
    files["Assets/GoodsIcon/52.png"] = thingPicture(64, Thing::Flask, 0xFF6080E0);
    files["Assets/GoodsIcon/55.png"] = thingPicture(64, Thing::Medal, 0xFF9050A0);
    // Four saws, then four carts, in the colours of their tiers.
    const uint32_t saws[] = {0xFFB07840, 0xFF9098A0, 0xFFC8D0D8, 0xFF8070E0,
                             0xFF9A6A38, 0xFF7A5A30, 0xFFB08850, 0xFFD0B080};
    for (int tool = 0; tool < 8; ++tool)
        files["Assets/GoodsIcon/" + std::to_string(8001 + tool) + ".png"] =
                thingPicture(64, tool < 4 ? Thing::Saw : Thing::Cart, saws[tool]);

    files["Assets/Effects/Battle/Icon/new/role.png"] = trackMark(0xFF40C0F0);
    files["Assets/Effects/Battle/Icon/new/1.png"] = trackMark(0xFFF0D040);
    files["Assets/Effects/Battle/Icon/new/5.png"] = trackMark(0xFF60E060);
    return files;
}

const RegisterPictures registered("village", &villagePictures);

}  // namespace
