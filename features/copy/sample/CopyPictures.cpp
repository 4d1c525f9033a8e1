// Dungeon selection's own pictures, drawn by the sample bundle generator.
#include <algorithm>
#include <cmath>

#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

// Its single pictures: an area's landscape behind its flags
// (by the area table's bgId) and the key maze's key.
Files copyPictures() {
    Files files;
    struct Land {
        uint32_t skyTop, skyBottom, far, near, path;
    };
    const Land lands[] = {{0xFF40283A, 0xFFC07040, 0xFF6A3028, 0xFF3A2420, 0xFFD0A060},   // 1: Emberfall Vale
                          {0xFF5A6470, 0xFFA8B4A8, 0xFF4A5A48, 0xFF2A3A30, 0xFF8AA0A8}};  // 2: Greyhollow Marsh
    for (int id = 1; id <= 2; ++id) {
        const Land& land = lands[id - 1];
        BitmapData bg(624, 554, false, 0xFF000000);
        verticalGradient(bg, Rectangle(0, 0, 624, 554), land.skyTop, land.skyBottom);
        for (int x = 0; x < 624; ++x) {
            const int far = 200 + static_cast<int>(40 * std::sin(x / 70.0 + id) + 15 * std::sin(x / 23.0));
            const int near = 330 + static_cast<int>(30 * std::sin(x / 110.0 + 2 * id) + 10 * std::sin(x / 37.0));
            bg.fillRect(Rectangle(x, far, 1, 554 - far), land.far);
            bg.fillRect(Rectangle(x, near, 1, 554 - near), land.near);
            // A winding road up the near hills.
            const int road = 300 + static_cast<int>(140 * std::sin(x / 150.0 + id));
            if (x % 14 < 9) bg.fillRect(Rectangle(x, std::max(near + 4, road), 1, 4), land.path);
        }
        frame(bg, Rectangle(0, 0, 624, 554), 0xFFC8A040);
        files["Assets/ModelPic/Copy/AreaBg/" + std::to_string(id) + ".jpg"] = jpeg(bg);
    }
    files["Assets/GoodsIcon/2022.png"] = thingPicture(64, Thing::Key, 0xFFC09030);
    return files;
}

const RegisterPictures registered("copy", &copyPictures);

}  // namespace
