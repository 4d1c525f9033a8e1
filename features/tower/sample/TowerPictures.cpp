// The tower modes' own pictures, drawn by the sample bundle generator: the
// automatic run's looping battle clip, the emblem tower's atlas "copy" (floor
// icons, the dots between them, the gem tower's floors), the hero hall's
// reward backing (contentbg/16), the backgrounds of the emblem tower page (3)
// and the gem tower overview (4), the hall's finished stamp (the refresh effect is
// the emblem feature's).
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/runtime/text/FontEngine.h"
#include "tools/samplebundle/FeatureSamples.h"
#include "tools/samplebundle/SampleFont.h"

namespace {

using namespace samplebundle;

// Blocks of 4 x 4 so the compressed picture stays as drawn.
void copyAtlas(Files& files) {
    BitmapData sheet(512, 128, true, 0x00000000);
    // A floor is a storey of the tower: battlements, courses of stone and an arched
    // door, dark when the floor is not the current one and lit when it is.
    const auto storey = [&sheet](int left, uint32_t stone, uint32_t joint, uint32_t door) {
        sheet.fillRect(Rectangle(left, 8, 72, 48), stone);
        for (int merlon = 0; merlon < 5; ++merlon) sheet.fillRect(Rectangle(left + merlon * 16, 0, 8, 8), stone);
        for (int course = 16; course < 56; course += 12) sheet.fillRect(Rectangle(left, course, 72, 2), joint);
        sheet.fillRect(Rectangle(left + 28, 28, 16, 28), door);
        sheet.fillRect(Rectangle(left + 32, 24, 8, 4), door);
        frame(sheet, Rectangle(left, 8, 72, 48), joint);
    };
    storey(0, 0xFF3A3050, 0xFF8070A0, 0xFF1A1424);   // floor
    storey(76, 0xFFC89030, 0xFFFFE080, 0xFFFFF0B0);  // current floor
    sheet.fillRect(Rectangle(152, 0, 8, 8), 0xFFC8B890);    // dot
    sheet.fillRect(Rectangle(0, 60, 176, 64), 0xFF303848);  // gem floor
    frame(sheet, Rectangle(0, 60, 176, 64), 0xFF607090);
    sheet.fillRect(Rectangle(180, 60, 176, 64), 0xFF208060);  // the current stage's floor
    frame(sheet, Rectangle(180, 60, 176, 64), 0xFF80FFC0);
    files["Assets/Ui/copy/copy.atf"] = compressedTexture(sheet);
    files["Assets/Ui/copy/copy.xml"] = atlasXml("copy.atf", {{"copyemblem_icon_bz01", Rectangle(0, 0, 72, 56)},
                                                             {"copyemblem_icon_bz02", Rectangle(76, 0, 72, 56)},
                                                             {"copy_dot", Rectangle(152, 0, 8, 8)},
                                                             {"copy_gem_tower2", Rectangle(0, 60, 176, 64)},
                                                             {"copy_gem_tower1", Rectangle(180, 60, 176, 64)}});
}

Files towerPictures() {
    Files files;
    addFiles(files, ringEffect("Assets/Ui/guild/effect/battle", 0xFFF0A040), "tower");
    copyAtlas(files);
    BitmapData backing(592, 140, true, 0xFF262030);
    verticalGradient(backing, Rectangle(0, 0, 592, 140), 0xFF2E2840, 0xFF1C1824);
    frame(backing, Rectangle(0, 0, 592, 140), 0xFF6A5A80);
    files["Assets/singleTexture/contentbg/16.png"] = png(backing);
    // The emblem tower page's background (3) and the gem tower overview's (4).
    for (const auto& [key, top, bottom] :
         {std::tuple{3, 0xFF2A2238u, 0xFF141018u}, std::tuple{4, 0xFF1E2A38u, 0xFF10161Eu}}) {
        BitmapData page(640, 620, true, 0xFF000000);
        verticalGradient(page, Rectangle(0, 0, 640, 620), top, bottom);
        files["Assets/singleTexture/contentbg/" + std::to_string(key) + ".png"] = jpeg(page);
    }
    // The emblem tower's page background (3) and the gem tower overview's (4).
    for (const auto& [key, top, bottom] :
         {std::tuple{3, 0xFF2A2238u, 0xFF141018u}, std::tuple{4, 0xFF1E2A38u, 0xFF10161Eu}}) {
        BitmapData page(640, 620, true, 0xFF000000);
        verticalGradient(page, Rectangle(0, 0, 640, 620), top, bottom);
        files["Assets/singleTexture/contentbg/" + std::to_string(key) + ".png"] = jpeg(page);
    }
    BitmapData stamp(240, 240, true, 0x00000000);
    // A plate as high as the hall page's next button, which it stands beside.
    stamp.fillRect(Rectangle(20, 92, 200, 56), 0xE0A02020);
    frame(stamp, Rectangle(20, 92, 200, 56), 0xFFFFD0D0);
    runtime::FreeTypeFontEngine fonts;
    if (!fonts.usable()) throw std::runtime_error("no device font found (scripts/install-deps installs them)");
    drawCaption(stamp, fonts, "Verdana", "已通关", Rectangle(28, 94, 184, 52), 40, 0xFFFFFFFF, 0xFF601010);
    files["Assets/GoodsIcon/ylhouse/1.png"] = png(stamp);
    return files;
}

const RegisterPictures registered("tower", &towerPictures);

}  // namespace
