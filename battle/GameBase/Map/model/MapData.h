#pragma once
// The parsed map description of a scene, as far as the run state reads it.
#include <cstdint>
#include <string>
#include <vector>

namespace GameBase::Map::model {

class MapData {
public:
    int32_t smallMapCol = 0;
    // One character per small-map cell, in cell-index order; "0" is explorable.
    std::vector<std::string> smallMapNodeList;
};

}  // namespace GameBase::Map::model
