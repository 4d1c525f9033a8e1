// The boss trial's own pictures, drawn by the sample bundle generator: its
// atlas "bosstest" (the head's backing, an empty drop slot and the preview's backing), the three
// bosses' heads and the head shown for a head the table does not name plainly.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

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
    return files;
}

const RegisterPictures registered("boss", &bossPictures);

}  // namespace
