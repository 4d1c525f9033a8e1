// The fairies' own pictures, drawn by the sample bundle generator: the sample
// fairies' icons and the clip that marks a newly drawn fairy.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files fairyPictures() {
    Files files;
    const std::string icons = "Assets/GoodsIcon/";
    files[icons + "7001.png"] = thingPicture(80, Thing::Sprite, 0xFF40A0E0);
    files[icons + "7002.png"] = thingPicture(80, Thing::Sprite, 0xFFE06030);
    files[icons + "7003.png"] = thingPicture(80, Thing::Sprite, 0xFF50A050);
    files[icons + "7004.png"] = thingPicture(80, Thing::Sprite, 0xFF8050C0);
    files[icons + "7005.png"] = thingPicture(80, Thing::Sprite, 0xFFA0D0F0);
    files[icons + "7006.png"] = thingPicture(80, Thing::Sprite, 0xFFF0C040);
    files[icons + "7100.png"] = thingPicture(80, Thing::Dust, 0xFFC0B080, 0xFFA0F0FF);
    addFiles(files, ringEffect("Assets/Ui/fairy/effect/jlq", 0xFFF0E080), "fairy");
    return files;
}

const RegisterPictures registered("fairy", &fairyPictures);

}  // namespace
