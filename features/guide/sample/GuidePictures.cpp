// The help pages' own pictures, drawn by the sample bundle generator: the two
// main-entry icons (1 and 2), the detail-line and battle-entry icon (9) and
// the heroes page's picture frame (10).
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files guidePictures() {
    Files files;
    const std::string dir = "Assets/GoodsIcon/raiders/";
    files[dir + "1.png"] = iconPicture(100, 0xFF3A6EA8, 1);
    files[dir + "2.png"] = iconPicture(100, 0xFF8A4A2A, 2);
    files[dir + "9.png"] = iconPicture(80, 0xFF4A7A3A, 4);
    BitmapData ring(120, 120, true, 0x00000000);
    for (int i = 0; i < 4; ++i) frame(ring, Rectangle(i, i, 120 - 2 * i, 120 - 2 * i), 0xFFC8A040);
    files[dir + "10.png"] = png(ring);
    return files;
}

const RegisterPictures registered("guide", &guidePictures);

}  // namespace
