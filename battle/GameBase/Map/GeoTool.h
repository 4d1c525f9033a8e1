/*
 * Converts walk-grid cells to the pixel at their centre, and pixels back to the cell that holds
 * them. The small-map conversion goes through that centre pixel too.
 */
#pragma once
// Conversions on the 32-px walk grid. Grid coordinates count from 1, except in
// GridPath2Pix, which takes the finder's cells (from 0).
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Convert.h"

namespace GameBase::Map {

class GeoTool {
public:
    static constexpr int32_t MAP_GRID_WIDTH = 32;
    static constexpr int32_t MAP_GRID_HEIGHT = 32;
    static constexpr int32_t HALF_GRID_WIDTH = 16;
    static constexpr int32_t HALF_GRID_HEIGHT = 16;

    static runtime::Point CoordGrid2Pixel(const runtime::Point& grid) {
        return {HALF_GRID_WIDTH + (grid.x - 1) * MAP_GRID_WIDTH, HALF_GRID_HEIGHT + (grid.y - 1) * MAP_GRID_HEIGHT};
    }
    // Rounding up gives cells from 1: pixel 80 is 2.5 cells, so cell 3. An exact edge belongs to
    // the lower cell (64 gives 2), and pixel 0 gives 0.
    static runtime::Point CoordPixel2Grid(const runtime::Point& pixel) {
        return {std::ceil(pixel.x / MAP_GRID_WIDTH), std::ceil(pixel.y / MAP_GRID_HEIGHT)};
    }
    // Working in double keeps the subtraction and product from overflowing int32_t before the
    // conversion.
    static int32_t CoordGrid2PixelX(int32_t n) { return runtime::toInt32(HALF_GRID_WIDTH + (double(n) - 1) * MAP_GRID_WIDTH); }
    static int32_t CoordGrid2PixelY(int32_t n) { return runtime::toInt32(HALF_GRID_HEIGHT + (double(n) - 1) * MAP_GRID_HEIGHT); }
    // Overwrites the path in place, so call it once per path; cell 0 becomes 16.
    static void GridPath2Pix(std::vector<runtime::Point>& path) {
        for (auto& p : path) p = {HALF_GRID_WIDTH + p.x * MAP_GRID_WIDTH, HALF_GRID_HEIGHT + p.y * MAP_GRID_HEIGHT};
    }
    static runtime::Point CoordGrid2SmallMapGrid(const runtime::Point& grid, int32_t blockWidth, int32_t blockHeight) {
        const runtime::Point p = CoordGrid2Pixel(grid);
        return {std::ceil(p.x / blockWidth), std::ceil(p.y / blockHeight)};
    }
};

}  // namespace GameBase::Map
