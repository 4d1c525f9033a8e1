// The boss modes' own pictures, drawn by the sample bundle generator: the
// trial's atlas "bosstest" (the head's backing, an empty drop slot and the
// preview's backing), the three bosses' heads and the head shown for a head the
// table does not name plainly; the attack's atlas "bossAttack" and the world
// boss's atlas "worldboss" (bars, their trough, the tick box and its tick, the
// special-boss mark).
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
    bossModeAtlas(files, "bossAttack");
    bossModeAtlas(files, "worldboss");
    return files;
}

const RegisterPictures registered("boss", &bossPictures);

}  // namespace
