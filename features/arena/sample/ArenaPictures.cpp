// The arena's own pictures, drawn by the sample bundle generator: the won and
// lost marks of the fight records.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files arenaPictures() {
    Files files;
    files["Assets/GoodsIcon/arena/win.png"] = iconPicture(24, 0xFF30A040, 1);
    files["Assets/GoodsIcon/arena/lose.png"] = iconPicture(24, 0xFFB03030, 2);
    return files;
}

const RegisterPictures registered("arena", &arenaPictures);

}  // namespace
