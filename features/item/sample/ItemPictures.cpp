// The item feature's own icons, drawn by the sample bundle generator: one for each
// item that would otherwise borrow another item's picture, so a cell tells a pack
// from a purse, a key from ore, and one tier of pack from the next.
#include <cmath>
#include <string>

#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

constexpr int SIDE = 64;

BitmapData ground(uint32_t top, uint32_t bottom) {
    BitmapData icon(SIDE, SIDE, true, 0x00000000);
    verticalGradient(icon, Rectangle(0, 0, SIDE, SIDE), top, bottom);
    frame(icon, Rectangle(0, 0, SIDE, SIDE), 0xFFE0B050);
    frame(icon, Rectangle(1, 1, SIDE - 2, SIDE - 2), 0xFF5A3A10);
    return icon;
}

// A tied sack: a round body below a gathered neck and its cord.
void sack(BitmapData& icon, uint32_t cloth, uint32_t cord) {
    const double cx = 31.5, cy = 40, rx = 21, ry = 17;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            const double d = std::hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry);
            if (d > 1) continue;
            const bool lit = x < cx && y < cy;
            icon.setPixel32(x, y, d > 0.9 ? mix(cloth, 0xFF000000, 0.45) : lit ? mix(cloth, 0xFFFFFFFF, 0.2) : cloth);
        }
    for (int i = 0; i < 10; ++i) {
        const int half = 5 + i / 3;
        icon.fillRect(Rectangle(32 - half, 12 + i, 2 * half, 1), i < 2 ? mix(cloth, 0xFF000000, 0.3) : cloth);
    }
    icon.fillRect(Rectangle(23, 20, 18, 4), cord);
    icon.fillRect(Rectangle(40, 22, 4, 7), cord);
}

// A small rhombus, the coins' shape in the top bar.
void coin(BitmapData& icon, int cx, int cy, int reach, uint32_t colour) {
    for (int i = 0; i <= reach; ++i) {
        icon.fillRect(Rectangle(cx - i, cy - reach + i, 2 * i + 1, 1), mix(colour, 0xFFFFFFFF, 0.3));
        icon.fillRect(Rectangle(cx - i, cy + reach - i, 2 * i + 1, 1), colour);
    }
}

// A pack for VIP `tier`: no figure on it, which a cell would read as a count. The
// cloth's colour tells the tier within its group, the bands round the sack the group
// (one band for VIP 1 to 4, two for 5 to 8, three for 9 to 12).
Bytes packPicture(int tier) {
    static const uint32_t cloth[] = {0xFFC09050, 0xFF6A9A50, 0xFF5080B0, 0xFF9A60B0};
    BitmapData icon = ground(0xFF3A4660, 0xFF1C2234);
    sack(icon, cloth[(tier - 1) % 4], 0xFF8A2020);
    const int bands = (tier - 1) / 4 + 1;
    for (int i = 0; i < bands; ++i) icon.fillRect(Rectangle(14, 34 + i * 7 - (bands - 1) * 3, 36, 3), 0xFFF0D890);
    return png(icon);
}

// A purse: the coin purses (spark, ember, flame) show one, two or three gold coins;
// the forge's bags (coal, bellows, furnace) are dark, with one to three embers.
Bytes pursePicture(bool forge, int tier) {
    BitmapData icon = ground(forge ? 0xFF403838 : 0xFF503848, forge ? 0xFF1C1818 : 0xFF241822);
    sack(icon, forge ? 0xFF505058 : 0xFFB04830, forge ? 0xFFC06020 : 0xFFF0C040);
    const uint32_t mark = forge ? 0xFFF07030 : 0xFFF0C040;
    for (int i = 0; i < tier; ++i) coin(icon, 32 + (2 * i - (tier - 1)) * 7, 42, 5, mark);
    return png(icon);
}

Bytes keyPicture() {
    BitmapData icon = ground(0xFF304050, 0xFF182028);
    const uint32_t gold = 0xFFE8C060;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            const double d = std::hypot(x + 0.5 - 20, y + 0.5 - 32);
            if (d <= 11 && d >= 6) icon.setPixel32(x, y, d > 10 ? mix(gold, 0xFF000000, 0.4) : gold);
        }
    icon.fillRect(Rectangle(30, 30, 24, 5), gold);
    icon.fillRect(Rectangle(44, 35, 4, 8), gold);
    icon.fillRect(Rectangle(50, 35, 4, 6), gold);
    return png(icon);
}

Bytes scrollPicture() {
    BitmapData icon = ground(0xFF404858, 0xFF1C2028);
    const uint32_t paper = 0xFFE8D8A8, roll = 0xFFA07840;
    icon.fillRect(Rectangle(17, 14, 30, 36), paper);
    for (int row = 0; row < 4; ++row) icon.fillRect(Rectangle(21, 20 + row * 7, 22 - (row % 2) * 6, 2), 0xFF806850);
    icon.fillRect(Rectangle(13, 10, 38, 6), roll);
    icon.fillRect(Rectangle(13, 48, 38, 6), roll);
    return png(icon);
}

// The prophet's veil (item 1006): a pale drape hanging from a dark band, an eye on it,
// so the picture reads as a veil and not as an empty frame.
Bytes veilPicture() {
    const uint32_t cloth = 0xFF307070;
    BitmapData icon = ground(mix(cloth, 0xFFFFFFFF, 0.25), cloth);
    const int top = 12, bottom = 54, cx = SIDE / 2;
    for (int y = top; y < bottom; ++y) {
        const int half = 10 + (y - top) * 14 / (bottom - top);
        for (int x = cx - half; x < cx + half; ++x) {
            const bool fold = (x - cx + half) % (SIDE / 8) == 0;
            const bool hem = y >= bottom - 3 && ((x / 4) % 2 == 0);
            if (hem) continue;
            icon.setPixel32(x, y, fold ? 0xFFB0A0D0 : 0xFFE8E0F8);
        }
    }
    icon.fillRect(Rectangle(cx - 11, top - 2, 22, 5), 0xFF403058);
    for (int y = -4; y <= 4; ++y)
        for (int x = -9; x <= 9; ++x) {
            const double u = x / 9.0, v = y / 4.5;
            if (u * u + v * v > 1) continue;
            icon.setPixel32(cx + x, 32 + y, x * x + y * y <= 8 ? 0xFF302048 : 0xFF7060A0);
        }
    return png(icon);
}

Files itemPictures() {
    Files files;
    auto icon = [&](int id, Bytes picture) { files["Assets/GoodsIcon/" + std::to_string(id) + ".png"] = std::move(picture); };
    for (int tier = 1; tier <= 12; ++tier) icon(30000 + tier, packPicture(tier));
    for (int tier = 1; tier <= 3; ++tier) {
        icon(31000 + tier, pursePicture(false, tier));
        icon(31003 + tier, pursePicture(true, tier));
    }
    icon(8801, keyPicture());
    icon(6353, scrollPicture());
    icon(1006, veilPicture());
    // The gear and the goods, each the thing it is in its own colour.
    const struct {
        int id;
        Thing thing;
        uint32_t colour;
    } things[] = {
            {1, Thing::Shard, 0xFFE07030},      {1001, Thing::Blade, 0xFFB8C0C8}, {1002, Thing::Helm, 0xFF8A8A90},
            {1003, Thing::Mail, 0xFFA06040},    {1004, Thing::Boots, 0xFF9A6A3A}, {1005, Thing::Hammer, 0xFF7A8290},
            {1007, Thing::Cloak, 0xFF6A8A40},   {1008, Thing::Blade, 0xFFE07040}, {1009, Thing::Blade, 0xFFC04848},
            {1010, Thing::Helm, 0xFF7A6AC0},    {1011, Thing::Mail, 0xFF3F9A5A},  {5001, Thing::Gem, 0xFFF0A020},
            {6001, Thing::Ore, 0xFF8A8A96},     {6002, Thing::Dust, 0xFF9A6A50},  {7365, Thing::Hourglass, 0xFFE0C070},
    };
    for (const auto& t : things) icon(t.id, thingPicture(SIDE, t.thing, t.colour, t.thing == Thing::Dust ? 0xFFF08030 : 0xFFE8C060));
    return files;
}

const RegisterPictures registered("item", &itemPictures);

}  // namespace
