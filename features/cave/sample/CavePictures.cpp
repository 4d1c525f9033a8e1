// The cave's own pictures, drawn by the sample bundle generator: the entry
// page's background, the three floor
// variants, the two covers of a closed block, the guard mark, the three hints,
// the event table's icons, and the clips a cell plays when it opens, when a box
// is emptied and when a door opens.
#include <cmath>
#include <string>

#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

constexpr int kSide = 100;

// Ground of a floor variant: a tinted stone slab with a darker rim.
Bytes floorTile(uint32_t top, uint32_t bottom) {
    BitmapData pic(kSide, kSide, false, 0xFF000000);
    verticalGradient(pic, Rectangle(0, 0, kSide, kSide), top, bottom);
    frame(pic, Rectangle(0, 0, kSide, kSide), 0xFF1A140C);
    frame(pic, Rectangle(1, 1, kSide - 2, kSide - 2), mix(bottom, 0xFF000000, 0.4));
    return png(pic);
}

// A rough rock cover with cracks; `shift` moves the cracks between the two covers.
Bytes cover(uint32_t rock, int shift) {
    BitmapData pic(kSide, kSide, true, 0x00000000);
    verticalGradient(pic, Rectangle(3, 3, kSide - 6, kSide - 6), mix(rock, 0xFFFFFFFF, 0.2), rock);
    frame(pic, Rectangle(3, 3, kSide - 6, kSide - 6), 0xFF201810);
    for (int i = 0; i < 30; ++i) {
        pic.fillRect(Rectangle(20 + shift + i, 30 + i / 2, 2, 2), 0xFF302418);
        pic.fillRect(Rectangle(70 - shift - i / 2, 55 + i / 2, 2, 2), 0xFF302418);
    }
    return png(pic);
}

// A round mark of one colour with a light ring, for hints and the guard mark.
Bytes mark(int side, uint32_t fill, uint32_t ring) {
    BitmapData pic(side, side, true, 0x00000000);
    const double c = side / 2.0 - 0.5;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double d = std::hypot(x - c, y - c);
            if (d <= side / 2.0 - 1) pic.setPixel32(x, y, d > side / 2.0 - 4 ? ring : fill);
        }
    // An upright bar and a dot: "look here".
    pic.fillRect(Rectangle(side / 2 - 2, side / 4, 4, side / 3), ring);
    pic.fillRect(Rectangle(side / 2 - 2, side * 3 / 4 - 4, 4, 4), ring);
    return png(pic);
}

Files cavePictures() {
    Files files;
    const std::string icons = "Assets/GoodsIcon/cave/";
    // The entry page's background: a cave mouth in the dark.
    BitmapData bg(640, 960, false, 0xFF000000);
    verticalGradient(bg, Rectangle(0, 0, 640, 960), 0xFF302820, 0xFF100C08);
    for (int y = 0; y < 420; ++y) {
        const int half = static_cast<int>(220 * std::sqrt(1.0 - (y / 420.0) * (y / 420.0)));
        bg.fillRect(Rectangle(320 - half, 860 - y, 2 * half, 1), mix(0xFF080604, 0xFF201810, y / 420.0));
    }
    files["Assets/singleTexture/contentbg/26.png"] = png(bg);
    files[icons + "11.png"] = floorTile(0xFF5A4A36, 0xFF3C3024);
    files[icons + "12.png"] = floorTile(0xFF54503C, 0xFF363426);
    files[icons + "13.png"] = floorTile(0xFF5E4638, 0xFF402C22);
    files[icons + "3.png"] = cover(0xFF6C6458, 0);
    files[icons + "4.png"] = cover(0xFF645C52, 12);
    files[icons + "5.png"] = mark(30, 0xFFC02020, 0xFFFFE0A0);
    files[icons + "9.png"] = mark(40, 0xFFC08020, 0xFFFFF0C0);
    files[icons + "16.png"] = mark(40, 0xFF20A0C0, 0xFFE0FFFF);
    files[icons + "20.png"] = mark(40, 0xFF8020A0, 0xFFFFD0FF);
    // The event table's icons: stairs down, key, crate, sealed chest, two weapons, four
    // tools (lamp, torch, beast's eye, key charm), the monster and the buff.
    const struct {
        int icon;
        Thing thing;
        uint32_t colour, accent;
    } events[] = {{21, Thing::Stairs, 0xFF8A8478, 0xFF60C0F0}, {22, Thing::Key, 0xFFE8C060, 0},
                  {23, Thing::Chest, 0xFF906030, 0xFF606068}, {24, Thing::Chest, 0xFF6A4A9A, 0xFFE8C060},
                  {25, Thing::Blade, 0xFFB0B8C8, 0xFF8A8A90}, {26, Thing::Axe, 0xFF9098A8, 0},
                  {27, Thing::Lamp, 0xFFF0A030, 0xFFE8C060}, {28, Thing::Torch, 0xFFF07020, 0xFF606068},
                  {29, Thing::Eye, 0xFFC03030, 0},           {30, Thing::Medal, 0xFF3090A0, 0xFFE8C060},
                  {32, Thing::Bolt, 0xFFE03040, 0}};
    for (const auto& e : events) files[icons + std::to_string(e.icon) + ".png"] = thingPicture(96, e.thing, e.colour, e.accent);
    files[icons + "31.png"] = monsterHeadPicture(96, 0xFF802828, 3);
    addFiles(files, ringEffect("Assets/Ui/cave/effect/posui", 0xFFE0D0A0), "cave");
    addFiles(files, ringEffect("Assets/Ui/cave/effect/hongxin", 0xFFF04060), "cave");
    addFiles(files, ringEffect("Assets/Ui/cave/effect/kaimen", 0xFF80C0FF), "cave");
    return files;
}

const RegisterPictures registered("cave", &cavePictures);

}  // namespace
