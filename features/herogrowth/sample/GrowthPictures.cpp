// Hero growth's own pictures, drawn by the sample bundle generator: the content
// backgrounds of its pages (24; 17 behind the hero exchange), the advancement slot types (0 is empty), the
// compose clips (hc1 the hero going, hc2 the hero coming, hc3 a material), the
// level-up clips (sj1 on the hero's card, sj2 on each fodder card); the
// transfer cells' clips are the emblem cells' (features/emblem/sample).
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files growthPictures() {
    Files files;
    BitmapData bg(640, 600, false, 0xFF000000);
    verticalGradient(bg, Rectangle(0, 0, 640, 600), 0xFF2A2440, 0xFF100E1C);
    frame(bg, Rectangle(0, 0, 640, 600), 0xFFC8A040);
    files["Assets/singleTexture/contentbg/24.png"] = png(bg);
    BitmapData exchangeBg(640, 600, false, 0xFF000000);
    verticalGradient(exchangeBg, Rectangle(0, 0, 640, 600), 0xFF203040, 0xFF0C1420);
    frame(exchangeBg, Rectangle(200, 30, 240, 310), 0xFF40608C);
    frame(exchangeBg, Rectangle(0, 0, 640, 600), 0xFFC8A040);
    files["Assets/singleTexture/contentbg/17.png"] = png(exchangeBg);
    const uint32_t grounds[] = {0, 0xFFB04030, 0xFF3070B0, 0xFF40A050, 0xFFC0A030,
                                0xFF8050B0, 0xFF30A0A0, 0xFFB06090, 0xFF909090};
    BitmapData empty(64, 64, true, 0x00000000);
    frame(empty, Rectangle(0, 0, 64, 64), 0xFF5A3A10);
    files["Assets/GoodsIcon/advance/0.png"] = png(empty);
    for (int type = 1; type <= 8; ++type)
        files["Assets/GoodsIcon/advance/" + std::to_string(type) + ".png"] = iconPicture(64, grounds[type], type);
    addFiles(files, ringEffect("Assets/Ui/yingling/effect/hc1", 0xFFF0C060), "hero growth");
    addFiles(files, ringEffect("Assets/Ui/yingling/effect/hc2", 0xFF60E0F0), "hero growth");
    addFiles(files, ringEffect("Assets/Ui/yingling/effect/hc3", 0xFFE080F0), "hero growth");
    addFiles(files, ringEffect("Assets/Ui/yingling/effect/sj1", 0xFFFFF080), "hero growth");
    addFiles(files, ringEffect("Assets/Ui/yingling/effect/sj2", 0xFF80FFA0), "hero growth");
    return files;
}

const RegisterPictures registered("herogrowth", &growthPictures);

}  // namespace
