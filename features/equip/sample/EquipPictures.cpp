// The equipment panel's own pictures, drawn by the sample bundle generator.
#include <string>

#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

// The panel's empty slots, one per part, and the better (green) and worse (red)
// arrows that compare an item with the one worn.
Files equipPictures() {
    Files files;
    for (const char* part : {"a", "b", "c", "d"})
        files[std::string("Assets/GoodsIcon/") + part + ".png"] = iconPicture(64, 0xFF303848, part[0] - 'a');
    addFiles(files, arrowEffect("Assets/Ui/item/effect/green", 0xFF40D060, true), "equip");
    addFiles(files, arrowEffect("Assets/Ui/item/effect/red", 0xFFD04040, false), "equip");
    return files;
}

const RegisterPictures registered("equip", &equipPictures);

}  // namespace
