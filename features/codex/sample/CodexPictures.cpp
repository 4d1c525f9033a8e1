// The codex's own pictures, drawn by the sample bundle generator: its
// window's background (13).
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files codexPictures() {
    Files files;
    BitmapData bg(640, 960, false, 0xFF000000);
    verticalGradient(bg, Rectangle(0, 0, 640, 960), 0xFF20283A, 0xFF0C1018);
    for (int page = 0; page < 3; ++page)
        frame(bg, Rectangle(8 + page * 4, 76 + page * 4, 624 - page * 8, 876 - page * 8), 0xFF3A4A6A);
    frame(bg, Rectangle(0, 0, 640, 960), 0xFFC8A040);
    files["Assets/singleTexture/contentbg/13.png"] = png(bg);
    return files;
}

const RegisterPictures registered("codex", &codexPictures);

}  // namespace
