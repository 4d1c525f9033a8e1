// The shop's own pictures, drawn by the sample bundle generator: the three bag
// pictures of the investment rewards (64, 65, 66).
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files shopPictures() {
    Files files;
    const uint32_t grounds[] = {0xFF8A5A2A, 0xFF6A7A8A, 0xFFB08A20};
    for (int bag = 0; bag < 3; ++bag)
        files["Assets/GoodsIcon/" + std::to_string(64 + bag) + ".png"] = iconPicture(64, grounds[bag], bag + 2);
    return files;
}

const RegisterPictures registered("shop", &shopPictures);

}  // namespace
