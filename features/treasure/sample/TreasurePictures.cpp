// The treasures' own pictures, drawn by the sample bundle generator: the icons
// of the sample treasures, experience cards, pieces and wash stone.
#include <string>

#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files treasurePictures() {
    Files files;
    const std::string icons = "Assets/GoodsIcon/";
    files[icons + "9001.png"] = thingPicture(64, Thing::Fang, 0xFFD05030);
    files[icons + "9002.png"] = thingPicture(64, Thing::Shell, 0xFF3080C0);
    files[icons + "9003.png"] = thingPicture(64, Thing::Lamp, 0xFFE0C040);
    files[icons + "9004.png"] = thingPicture(64, Thing::Lantern, 0xFF8050C0);
    files[icons + "9011.png"] = thingPicture(64, Thing::Book, 0xFF60A060);
    files[icons + "9012.png"] = thingPicture(64, Thing::Book, 0xFF40C0A0, 0xFFF0F0F0);
    files[icons + "9021.png"] = thingPicture(64, Thing::Shard, 0xFFE0D8C0);
    files[icons + "9022.png"] = thingPicture(64, Thing::Shard, 0xFF3080C0);
    files[icons + "9023.png"] = thingPicture(64, Thing::Shard, 0xFF8050C0);
    files[icons + "9031.png"] = thingPicture(64, Thing::Gem, 0xFF70B0E0);
    return files;
}

const RegisterPictures registered("treasure", &treasurePictures);

}  // namespace
