/*
 * Multiplies tile coordinates by the cell size and divides back, so a pixel inside a tile gives
 * that tile's whole column and row.
 */
#pragma once
// Square 40-px tiles.
#include <cmath>

#include "battle/GameBase/Map/model/IMapTransfrom.h"

namespace GameBase::Map::model {

class FlatTransform : public IMapTransfrom {
public:
    double GRID_WIDTH = 40;
    double GRID_HEIGHT = 40;

    double tile2PixelX(int32_t column, int32_t) const override { return column * GRID_WIDTH; }
    double tile2PixelY(int32_t row, int32_t) const override { return row * GRID_HEIGHT; }
    runtime::Point tile2Pixel(const runtime::Point& t) const override { return {t.x * GRID_WIDTH, t.y * GRID_HEIGHT}; }
    // Rounds down, not toward zero: x 95 gives column 2 and x -1 gives column -1. The result
    // always holds a value here.
    std::optional<runtime::Point> pixel2Tile(const runtime::Point& p) const override {
        return runtime::Point(std::floor(p.x / GRID_WIDTH), std::floor(p.y / GRID_HEIGHT));
    }
    const runtime::Point& centerPoint() const override { return _centerPoint; }
    const std::array<runtime::Point, 4>& blockOffsets() const override { return _blockOffsets; }

private:
    runtime::Point _centerPoint{0, 0};
    // Sides follow MapData's order, so only bottom moves down a cell and only right moves across
    // one.
    std::array<runtime::Point, 4> _blockOffsets{
        runtime::Point(0, 0), runtime::Point(0, GRID_HEIGHT), runtime::Point(0, 0), runtime::Point(GRID_WIDTH, 0)};
};

}  // namespace GameBase::Map::model
