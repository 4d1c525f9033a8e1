#pragma once
// One picture piece of a map.
#include <cstdint>
#include <limits>
#include <string>

namespace GameBase::Map::model {

class MapRes {
public:
    static constexpr int32_t FACE = 1;
    static constexpr int32_t ELEMENT = 2;

    // Relative to the map views' resource folder.
    std::string filePath;
    int32_t type = 0;
    int32_t layerIndex = 0;
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace GameBase::Map::model
