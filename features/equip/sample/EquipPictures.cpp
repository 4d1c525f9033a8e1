// The equipment panel's own pictures, drawn by the sample bundle generator.
#include <string>

#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

// The panel's empty slots, one per part.
Files equipPictures() {
    Files files;
    for (const char* part : {"a", "b", "c", "d"})
        files[std::string("Assets/GoodsIcon/") + part + ".png"] = iconPicture(64, 0xFF303848, part[0] - 'a');
    return files;
}

const RegisterPictures registered("equip", &equipPictures);

}  // namespace
