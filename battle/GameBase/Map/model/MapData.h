#pragma once
// The parsed map description of a scene.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/Map/model/MapRes.h"

namespace GameBase::Map::model {

class MapData {
public:
    // Sides of a small-map cell's walls, the index into blockInfo.
    static constexpr int32_t TOP = 0, BOTTOM = 1, LEFT = 2, RIGHT = 3;

    int32_t mapId = 0;
    uint32_t mapWidth = 0;
    uint32_t mapHeight = 0;
    uint32_t faceBlockWidth = 0;
    uint32_t faceBlockHeight = 0;
    uint32_t smallMapBlockWidth = 0;
    uint32_t smallMapBlockHeight = 0;
    uint32_t tileWidth = 0;
    uint32_t tileHeight = 0;
    // Walkability rows of 32-px cells; values are the finder's cell kinds.
    std::vector<std::vector<int32_t>> mapNodeList;
    // One character per small-map cell, row by row; "0" is explorable.
    std::vector<std::string> smallMapNodeList;
    // By layerIndex ascending.
    std::vector<std::shared_ptr<MapRes>> imageList;
    // Wall keys "{column,row}" (from 1) per side: top, bottom, left, right.
    std::array<std::string, 4> blockInfo;
    bool isNewMap = false;  // never set by the loader

    // Small-map cells per row / rows; 0 when the cell size is 0.
    int32_t smallMapCol() const;
    int32_t smallMapRow() const;
    // Whether cell (x, y), counted from 0, has a wall on `side`.
    bool isBlock(int32_t x, int32_t y, int32_t side) const;
};

}  // namespace GameBase::Map::model
