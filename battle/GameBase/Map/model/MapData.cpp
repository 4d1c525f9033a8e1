/*
 * Derives the small map's size in cells from pixel sizes, and finds walls by searching a side's
 * text for a cell key.
 */
#include "battle/GameBase/Map/model/MapData.h"

#include <cmath>

#include "platform/runtime/lang/Convert.h"

namespace GameBase::Map::model {

// A partial cell counts: 1000 px over 300-px cells gives 4.
int32_t MapData::smallMapCol() const {
    return runtime::toInt32(std::ceil(double(mapWidth) / double(smallMapBlockWidth)));
}

int32_t MapData::smallMapRow() const {
    return runtime::toInt32(std::ceil(double(mapHeight) / double(smallMapBlockHeight)));
}

bool MapData::isBlock(int32_t x, int32_t y, int32_t side) const {
    if (side < 0 || side > 3) return false;
    // The braces keep {1,1} from matching inside {11,1}.
    const std::string key = "{" + std::to_string(int64_t(x) + 1) + "," + std::to_string(int64_t(y) + 1) + "}";
    return blockInfo[size_t(side)].find(key) != std::string::npos;
}

}  // namespace GameBase::Map::model
