// The tower modes' own pictures, drawn by the sample bundle generator: the
// automatic run's looping battle clip.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files towerPictures() {
    Files files;
    addFiles(files, ringEffect("Assets/Ui/guild/effect/battle", 0xFFF0A040), "tower");
    return files;
}

const RegisterPictures registered("tower", &towerPictures);

}  // namespace
