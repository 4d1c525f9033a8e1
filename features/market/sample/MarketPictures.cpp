// The alchemy's own pictures, drawn by the sample bundle generator: its
// page's background (10), its three result grades and its result animation.
// The market's badges are the welfare hall's pictures.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files marketPictures() {
    Files files;
    BitmapData bg(640, 600, false, 0xFF000000);
    verticalGradient(bg, Rectangle(0, 0, 640, 600), 0xFF3A2A10, 0xFF140C04);
    // No frames in the middle: through the page's panel they read as an empty box.
    frame(bg, Rectangle(0, 0, 640, 600), 0xFFC8A040);
    files["Assets/singleTexture/contentbg/10.png"] = png(bg);
    const std::pair<const char*, uint32_t> grades[] = {{"wz_pt", 0xFF808080}, {"wz_cg", 0xFF3070C0}, {"wz_dcg", 0xFFE0A020}};
    int mark = 1;
    for (const auto& [name, colour] : grades) {
        BitmapData grade(200, 60, true, 0x00000000);
        grade.fillRect(Rectangle(0, 10, 200, 40), colour);
        blockText(grade, std::string(mark, 'X'), 70, 16, 4, 0xFFFFFFFF, 0xFF202020);
        frame(grade, Rectangle(0, 10, 200, 40), 0xFFFFFFFF);
        files[std::string("Assets/GoodsIcon/goldmakd/") + name + ".png"] = png(grade);
        ++mark;
    }
    addFiles(files, ringEffect("Assets/Effects/ui/refine/lj", 0xFFF0C060), "market");
    return files;
}

const RegisterPictures registered("market", &marketPictures);

}  // namespace
