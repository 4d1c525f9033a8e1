// The fairies' own pictures, drawn by the sample bundle generator: the sample
// fairies' icons and the clip that marks a newly drawn fairy.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

Files fairyPictures() {
    Files files;
    const std::string icons = "Assets/GoodsIcon/";
    files[icons + "7001.png"] = iconPicture(80, 0xFF40A0E0, 1);
    files[icons + "7002.png"] = iconPicture(80, 0xFFE06030, 2);
    files[icons + "7003.png"] = iconPicture(80, 0xFF50A050, 3);
    files[icons + "7004.png"] = iconPicture(80, 0xFF8050C0, 4);
    files[icons + "7005.png"] = iconPicture(80, 0xFFA0D0F0, 5);
    files[icons + "7006.png"] = iconPicture(80, 0xFFF0C040, 1);
    files[icons + "7100.png"] = iconPicture(80, 0xFFC0B080, 2);
    addFiles(files, ringEffect("Assets/Ui/fairy/effect/jlq", 0xFFF0E080), "fairy");
    return files;
}

const RegisterPictures registered("fairy", &fairyPictures);

}  // namespace
