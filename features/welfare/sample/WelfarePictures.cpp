// The welfare feature's own pictures: the activity icons of the home page (the
// double-diamond event's, 30) and the notice rows, and their corner tags (the
// market's goods wear them too); the fixed goods icons of honor, experience and
// stamina (the currencies' are the shared bundle's); the backgrounds of the lucky
// draw (6) and the diamond draw (2) and their effects.
#include <stdexcept>

#include "platform/runtime/text/FontEngine.h"
#include "tools/samplebundle/FeatureSamples.h"
#include "tools/samplebundle/SampleFont.h"

namespace {

using namespace samplebundle;

// The double-diamond event's home page icon: a round badge as the page's other
// icons are, with a diamond: the home page captions it with the activity's title.
Bytes doubleDiamondIcon() {
    constexpr int side = 72;
    BitmapData icon(side, side, true, 0x00000000);
    badge(icon, Rectangle(0, 0, side, side), 0xFFF0D080, 0xFFB03880, NO_GLYPH);
    for (int i = 0; i < 18; ++i) {
        icon.fillRect(Rectangle(36 - i, 18 + i, 2 * i + 1, 1), i < 9 ? 0xFFFFC8F0 : 0xFFF070D0);
        icon.fillRect(Rectangle(36 - i, 54 - i, 2 * i + 1, 1), 0xFFC040A0);
    }
    return png(icon);
}

// A corner tag: a plate with a rim and the one character it says, large enough
// to read at the tag's own size over a notice's icon.
Bytes cornerTag(runtime::FontEngine& fonts, const char* mark, uint32_t fill) {
    constexpr int side = 40;
    BitmapData tag(side, side, true, 0x00000000);
    tag.fillRect(Rectangle(1, 1, side - 2, side - 2), 0xFFFFF0C0);
    verticalGradient(tag, Rectangle(3, 3, side - 6, side - 6), mix(fill, 0xFFFFFFFF, 0.2), mix(fill, 0xFF000000, 0.25));
    drawCaption(tag, fonts, "Verdana", mark, Rectangle(3, 3, side - 6, side - 6), 28, 0xFFFFFFFF, 0xFF400808);
    return png(tag);
}

Files welfarePictures() {
    Files files;
    files["Assets/GoodsIcon/welfare/30.png"] = doubleDiamondIcon();
    // The notices' icons, one colour and shape each.
    const struct {
        int number;
        uint32_t color;
        int shape;
    } notices[] = {{7, 0xFF3080D0, 1},  {8, 0xFF40A040, 2},  {9, 0xFFD0A020, 3},  {11, 0xFFC04040, 1},
                   {12, 0xFFE07030, 2}, {13, 0xFF8050C0, 3}, {14, 0xFF40B0B0, 3}, {18, 0xFF30A0A0, 1}, {29, 0xFFD04090, 2},
                   {42, 0xFF6080E0, 3}, {44, 0xFFA06030, 1}, {57, 0xFF50B070, 2}};
    for (const auto& n : notices)
        files["Assets/GoodsIcon/welfare/" + std::to_string(n.number) + ".png"] = iconPicture(84, n.color, n.shape);
    // The award boxes' and the lucky draw's other fixed goods: honor, experience, stamina.
    files["Assets/GoodsIcon/241.png"] = thingPicture(64, Thing::Medal, 0xFFC05050);
    files["Assets/GoodsIcon/242.png"] = thingPicture(64, Thing::Flask, 0xFF70C050);
    files["Assets/GoodsIcon/243.png"] = thingPicture(64, Thing::Bolt, 0xFFF0B030);
    // Corner tags 1-3: hot, new, for a time only.
    runtime::FreeTypeFontEngine fonts;
    if (!fonts.usable()) throw std::runtime_error("no device font found (scripts/install-deps installs them)");
    files["Assets/GoodsIcon/welfare/1.png"] = cornerTag(fonts, "热", 0xFFE04820);
    files["Assets/GoodsIcon/welfare/2.png"] = cornerTag(fonts, "新", 0xFF30A040);
    files["Assets/GoodsIcon/welfare/3.png"] = cornerTag(fonts, "限", 0xFFB03090);
    const struct {
        int key;
        uint32_t top, bottom;
    } backgrounds[] = {{6, 0xFF2A3050, 0xFF101424}, {2, 0xFF203A40, 0xFF0C1818}};
    for (const auto& b : backgrounds) {
        BitmapData bg(640, 600, false, 0xFF000000);
        verticalGradient(bg, Rectangle(0, 0, 640, 600), b.top, b.bottom);
        frame(bg, Rectangle(0, 0, 640, 600), 0xFFC8A040);
        files["Assets/singleTexture/contentbg/" + std::to_string(b.key) + ".png"] = png(bg);
    }
    // A prize's highlights and the diamond draw's circle.
    addFiles(files, ringEffect("Assets/Ui/item/effect/4", 0xFFFFD040), "welfare");
    addFiles(files, ringEffect("Assets/Ui/item/effect/5", 0xFFB060FF), "welfare");
    addFiles(files, ringEffect("Assets/Ui/welfare/effect/mj-g", 0xFF60E0FF), "welfare");
    return files;
}

const RegisterPictures registered("welfare", &welfarePictures);

}  // namespace
