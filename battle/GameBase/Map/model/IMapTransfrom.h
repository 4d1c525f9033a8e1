#pragma once
// Tile (0-based column x, row y) to pixel conversions of a map view.
#include <array>
#include <optional>

#include "platform/runtime/geom/Point.h"

namespace GameBase::Map::model {

class IMapTransfrom {
public:
    virtual ~IMapTransfrom() = default;
    virtual double tile2PixelX(int32_t column, int32_t row) const = 0;
    // The row comes first.
    virtual double tile2PixelY(int32_t row, int32_t column) const = 0;
    virtual runtime::Point tile2Pixel(const runtime::Point& tile) const = 0;
    // None where the view has no pixel-to-tile conversion.
    virtual std::optional<runtime::Point> pixel2Tile(const runtime::Point& pixel) const = 0;
    // From a tile's pixel position to where a unit stands.
    virtual const runtime::Point& centerPoint() const = 0;
    // Where a cell's top, bottom, left and right edge lines go, relative to the cell.
    virtual const std::array<runtime::Point, 4>& blockOffsets() const = 0;
};

}  // namespace GameBase::Map::model
