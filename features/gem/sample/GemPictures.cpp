// The gems' own pictures, drawn by the sample bundle generator: the icons of
// the sample gems beside the Sunstone the bag already draws, the picture of a
// locked hole or an empty slot, and the gems' atlas with the five set-bonus
// tier icons.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files gemPictures() {
    Files files;
    const std::string icons = "Assets/GoodsIcon/";
    files[icons + "5002.png"] = thingPicture(64, Thing::Gem, 0xFF2070B0);
    files[icons + "5003.png"] = thingPicture(64, Thing::Gem, 0xFF8890A0);
    files[icons + "5004.png"] = thingPicture(64, Thing::Gem, 0xFFF07090);
    // An empty socket: a hole not open yet (its level written over it), a slot with no gem.
    BitmapData socket(64, 64, true, 0xFF20242C);
    frame(socket, Rectangle(0, 0, 64, 64), 0xFF505868);
    socket.fillRect(Rectangle(20, 16, 24, 24), 0xFF3A4050);
    frame(socket, Rectangle(20, 16, 24, 24), 0xFF606878);
    files[icons + "else/1.png"] = png(socket);
    // Blocks of 4 x 4 so the compressed picture stays as drawn.
    const uint32_t tiers[] = {0xFF3A9060, 0xFF3A70B8, 0xFF8A48B8, 0xFFC88830, 0xFFC03838};
    BitmapData sheet(512, 64, true, 0x00000000);
    std::vector<Region> regions;
    for (int i = 0; i < 5; ++i) {
        const Rectangle r(i * 64, 0, 64, 64);
        regions.push_back({"gem_icon_" + std::to_string(i + 1), r});
        badge(sheet, r, 0xFFE8E0C8, tiers[i], 4);
        blockText(sheet, std::to_string(i + 1), static_cast<int>(r.x) + 26, 36, 2, 0xFFFFFFFF, 0xFF202020);
    }
    files["Assets/Ui/gem/gem.atf"] = compressedTexture(sheet);
    files["Assets/Ui/gem/gem.xml"] = atlasXml("gem.atf", regions);
    return files;
}

const RegisterPictures registered("gem", &gemPictures);

}  // namespace
