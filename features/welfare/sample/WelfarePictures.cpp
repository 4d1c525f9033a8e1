// The welfare feature's own pictures: the activity icons of the home page.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files welfarePictures() {
    Files files;
    files["Assets/GoodsIcon/welfare/1.png"] = iconPicture(72, 0xFFC08020, 4);
    // The diamonds of an invited player's reward.
    files["Assets/GoodsIcon/45.png"] = iconPicture(64, 0xFF40A0E0, 2);
    return files;
}

const RegisterPictures registered("welfare", &welfarePictures);

}  // namespace
