// The treasures' own pictures, drawn by the sample bundle generator: the icons
// of the sample treasures, experience cards, pieces and wash stone.
#include <string>

#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files treasurePictures() {
    Files files;
    const std::string icons = "Assets/GoodsIcon/";
    files[icons + "9001.png"] = iconPicture(64, 0xFFD05030, 1);
    files[icons + "9002.png"] = iconPicture(64, 0xFF3080C0, 2);
    files[icons + "9003.png"] = iconPicture(64, 0xFFE0C040, 3);
    files[icons + "9004.png"] = iconPicture(64, 0xFF8050C0, 4);
    files[icons + "9011.png"] = iconPicture(64, 0xFF60A060, 0);
    files[icons + "9012.png"] = iconPicture(64, 0xFF40C0A0, 1);
    files[icons + "9021.png"] = iconPicture(64, 0xFFA04830, 2);
    files[icons + "9022.png"] = iconPicture(64, 0xFF305880, 3);
    files[icons + "9023.png"] = iconPicture(64, 0xFF604090, 4);
    files[icons + "9031.png"] = iconPicture(64, 0xFF70B0E0, 0);
    return files;
}

const RegisterPictures registered("treasure", &treasurePictures);

}  // namespace
