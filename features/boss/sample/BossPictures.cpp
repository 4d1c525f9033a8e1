// The boss modes' own pictures, drawn by the sample bundle generator: the
// trial's atlas "bosstest" (the head's backing, an empty drop slot and the
// preview's backing), the three bosses' heads, the world boss's head and the
// head shown for a head the table does not name plainly; the attack's atlas "bossAttack" and the world
// boss's atlas "worldboss" (bars, their trough, the tick box and its tick, the
// special-boss mark).
#include <cmath>

#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

// One atlas of the attack or the world boss: every region in blocks of 4 x 4.
void bossModeAtlas(Files& files, const std::string& name) {
    BitmapData sheet(128, 64, true, 0x00000000);
    sheet.fillRect(Rectangle(0, 0, 32, 16), 0xFFC03028);   // bar
    sheet.fillRect(Rectangle(0, 16, 32, 16), 0xFF281818);  // trough
    frame(sheet, Rectangle(0, 16, 32, 16), 0xFF604040);
    sheet.fillRect(Rectangle(32, 0, 32, 32), 0xFF202830);  // tick box
    frame(sheet, Rectangle(32, 0, 32, 32), 0xFFC8A040);
    sheet.fillRect(Rectangle(68, 12, 24, 8), 0xFF60D060);  // tick
    sheet.fillRect(Rectangle(76, 4, 8, 24), 0xFF60D060);
    sheet.fillRect(Rectangle(96, 0, 32, 32), 0xFFE0A020);  // special-boss mark
    frame(sheet, Rectangle(96, 0, 32, 32), 0xFFFFF0A0);
    const std::string folder = "Assets/Ui/" + name + "/";
    files[folder + name + ".atf"] = compressedTexture(sheet);
    files[folder + name + ".xml"] =
        atlasXml((name + ".atf").c_str(), {{name + "_bar", Rectangle(4, 4, 24, 8)},
                                           // Inside the trough's rim: stretched along a bar, a rim
                                           // column would draw a lighter block at its end.
                                           {name + "_trough", Rectangle(4, 20, 24, 8)},
                                           {name + "_box", Rectangle(32, 0, 32, 32)},
                                           {name + "_tick", Rectangle(64, 0, 32, 32)},
                                           {"mainpage_icon_tsboss", Rectangle(96, 0, 32, 32)}});
}

// The world boss, an ancient colossus: a carved stone face, not a beast's.
Bytes colossusHead(int side) {
    BitmapData head(side, side, true, 0x00000000);
    verticalGradient(head, Rectangle(0, 0, side, side), 0xFF2A2430, 0xFF120E16);
    const double k = side / 100.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double u = (x + 0.5) / k, v = (y + 0.5) / k;
            uint32_t c = 0;
            if (u > 20 && u < 80 && v > 12 && v < 92) {  // the block of the face, lit from above
                c = mix(0xFFA8A498, 0xFF5A5850, (v - 12) / 80);
                if (u < 24 || u > 76 || v < 16) c = mix(c, 0xFF000000, 0.35);
            }
            if (u > 24 && u < 76 && v > 34 && v < 40) c = 0xFF4A4840;  // brow
            for (const double ex : {37.0, 63.0})
                if (std::abs(u - ex) < 8 && v > 43 && v < 50) c = 0xFF70F0FF;  // glowing eyes
            if (u > 46 && u < 54 && v > 50 && v < 68) c = mix(0xFF8A8678, 0xFF000000, 0.2);  // nose
            if (u > 32 && u < 68 && v > 74 && v < 79) c = 0xFF2A2824;                        // mouth
            if (std::abs(u - (62 + (v - 14) * 0.25)) < 1.2 && v > 14 && v < 42) c = 0xFF302E28;  // crack
            if (std::hypot(u - 28, v - 84) < 6 || std::hypot(u - 72, v - 22) < 5) c = 0xFF4E7A3A;  // moss
            if (c) head.setPixel32(x, y, c);
        }
    frame(head, Rectangle(0, 0, side, side), 0xFFE0B050);
    frame(head, Rectangle(1, 1, side - 2, side - 2), 0xFF5A3A10);
    return png(head);
}

Files bossPictures() {
    Files files;
    // Blocks of 4 x 4 so the compressed picture stays as drawn.
    BitmapData sheet(256, 64, true, 0x00000000);
    sheet.fillRect(Rectangle(0, 0, 64, 64), 0xFF3A2A40);
    frame(sheet, Rectangle(0, 0, 64, 64), 0xFFC8A040);
    sheet.fillRect(Rectangle(64, 0, 64, 64), 0xFF202830);
    frame(sheet, Rectangle(64, 0, 64, 64), 0xFF607080);
    sheet.fillRect(Rectangle(128, 0, 64, 64), 0xFF1E2436);
    files["Assets/Ui/bosstest/bosstest.atf"] = compressedTexture(sheet);
    files["Assets/Ui/bosstest/bosstest.xml"] =
        atlasXml("bosstest.atf", {{"bosstest_head_bg", Rectangle(0, 0, 64, 64)},
                                  {"bosstest_slot", Rectangle(64, 0, 64, 64)},
                                  {"bosstest_panel", Rectangle(136, 8, 48, 48)}});

    const std::string heads = "Assets/ModelPic/Monster/Head/";
    files[heads + "boss3.png"] = iconPicture(88, 0xFF8A3020, 3);
    files[heads + "boss7.png"] = iconPicture(88, 0xFF305A8A, 7);
    files[heads + "boss12.png"] = iconPicture(88, 0xFF5A2A7A, 2);
    files[heads + "0.png"] = iconPicture(88, 0xFF404040, 0);
    files[heads + "9.png"] = colossusHead(88);
    bossModeAtlas(files, "bossAttack");
    bossModeAtlas(files, "worldboss");
    return files;
}

const RegisterPictures registered("boss", &bossPictures);

}  // namespace
