// The gems' own pictures, drawn by the sample bundle generator: the icons of
// the sample gems beside the Sunstone the bag already draws.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files gemPictures() {
    Files files;
    const std::string icons = "Assets/GoodsIcon/";
    files[icons + "5002.png"] = iconPicture(64, 0xFF2070B0, 2);
    files[icons + "5003.png"] = iconPicture(64, 0xFF606870, 3);
    files[icons + "5004.png"] = iconPicture(64, 0xFFE0A030, 4);
    return files;
}

const RegisterPictures registered("gem", &gemPictures);

}  // namespace
