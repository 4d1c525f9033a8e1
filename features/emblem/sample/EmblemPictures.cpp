// The emblems' own pictures, drawn by the sample bundle generator: the five
// sample emblems' icons, the empty worn-slot pictures of the three kinds and the
// success and failure clips the emblem cells play.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files emblemPictures() {
    Files files;
    const std::string icons = "Assets/GoodsIcon/";
    files[icons + "5101.png"] = thingPicture(80, Thing::Seal, 0xFFB04020);
    files[icons + "5102.png"] = thingPicture(80, Thing::Seal, 0xFFD07010);
    files[icons + "5103.png"] = thingPicture(80, Thing::Seal, 0xFF506070);
    files[icons + "5104.png"] = thingPicture(80, Thing::Seal, 0xFF308040);
    files[icons + "5105.png"] = thingPicture(80, Thing::Seal, 0xFF2060A0);
    // Empty slots: attack, defence, health.
    files[icons + "emblem/1.png"] = iconPicture(80, 0xFF402020, 1);
    files[icons + "emblem/2.png"] = iconPicture(80, 0xFF202838, 3);
    files[icons + "emblem/3.png"] = iconPicture(80, 0xFF203020, 4);
    addFiles(files, ringEffect("Assets/Ui/emblem/effect/cg", 0xFF80F080), "emblem");
    addFiles(files, ringEffect("Assets/Ui/emblem/effect/sb", 0xFFF08060), "emblem");
    return files;
}

const RegisterPictures registered("emblem", &emblemPictures);

}  // namespace
