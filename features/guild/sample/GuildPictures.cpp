// The guild pages' own pictures, drawn by the sample bundle generator: the
// donation page's guild hall and the icon of the largest donation.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files guildPictures() {
    Files files;
    files["Assets/GoodsIcon/guildbuild/1.png"] = iconPicture(120, 0xFF6A4A2A, 3);
    files["Assets/GoodsIcon/81.png"] = iconPicture(64, 0xFF7A2A8A, 5);
    return files;
}

const RegisterPictures registered("guild", &guildPictures);

}  // namespace
