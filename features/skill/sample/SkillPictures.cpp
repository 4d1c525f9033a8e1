// The skill feature's own pictures, drawn by the sample bundle generator: the
// talent gems by colour (1-6), the attribute panel's background (7) and the
// talent clips (the looping selection ring and the upgrade burst).
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files skillPictures() {
    Files files;
    const uint32_t gems[] = {0xFFC04030, 0xFF3070C0, 0xFF40A050, 0xFFC0A030, 0xFF8050B0, 0xFF30A0A0};
    for (int colour = 1; colour <= 6; ++colour)
        files["Assets/GoodsIcon/talent/" + std::to_string(colour) + ".png"] = iconPicture(64, gems[colour - 1], colour - 1);
    BitmapData bg(620, 340, false, 0xFF000000);
    verticalGradient(bg, Rectangle(0, 0, 620, 340), 0xFF243048, 0xFF10141E);
    for (int ring = 0; ring < 3; ++ring)
        frame(bg, Rectangle(24 + ring * 6, 70 + ring * 6, 572 - ring * 12, 256 - ring * 12), 0xFF2C3A58);
    frame(bg, Rectangle(0, 0, 620, 340), 0xFFC8A040);
    files["Assets/GoodsIcon/talent/7.png"] = png(bg);
    addFiles(files, ringEffect("Assets/Effects/ui/talent/talentSelect", 0xFFF0D060), "skill");
    addFiles(files, ringEffect("Assets/Effects/ui/talent/talentUp", 0xFF80F0A0), "skill");
    return files;
}

const RegisterPictures registered("skill", &skillPictures);

}  // namespace
