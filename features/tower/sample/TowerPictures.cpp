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
    sheet.fillRect(Rectangle(0, 0, 72, 56), 0xFF3A3050);  // floor
    frame(sheet, Rectangle(0, 0, 72, 56), 0xFF8070A0);
    sheet.fillRect(Rectangle(76, 0, 72, 56), 0xFFC89030);  // current floor
    frame(sheet, Rectangle(76, 0, 72, 56), 0xFFFFE080);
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
    stamp.fillRect(Rectangle(20, 80, 200, 80), 0xE0A02020);
    frame(stamp, Rectangle(20, 80, 200, 80), 0xFFFFD0D0);
    runtime::FreeTypeFontEngine fonts;
    if (!fonts.usable()) throw std::runtime_error("no device font found (scripts/install-deps installs them)");
    drawCaption(stamp, fonts, "Verdana", "已通关", Rectangle(28, 84, 184, 72), 52, 0xFFFFFFFF, 0xFF601010);
    files["Assets/GoodsIcon/ylhouse/1.png"] = png(stamp);
    return files;
}

const RegisterPictures registered("tower", &towerPictures);

}  // namespace
