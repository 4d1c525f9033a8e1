// The summoning pages' own pictures: the summon kinds and the result's circle.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files summonPictures() {
    Files files = ringEffect("Assets/Ui/yingling/effect/zh_circle", 0xFFFFE080);
    const std::pair<int, uint32_t> kinds[] = {
        {1, 0xFFB08020}, {2, 0xFF8040C0}, {3, 0xFF40A060}, {10, 0xFF3080C0}, {11, 0xFFC06020}};
    int glyph = 0;
    for (auto [kind, ground] : kinds)
        files["Assets/Ui/yingling/zhaohuan/" + std::to_string(kind) + ".png"] = iconPicture(100, ground, glyph++ % 6);
    return files;
}

const RegisterPictures registered("hero", &summonPictures);

}  // namespace
