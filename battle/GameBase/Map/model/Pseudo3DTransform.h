#pragma once
// Slanted tiles: a column step goes right and up, a row step right and down.
// Every position is computed row term first, so laid-out images and later
// look-ups agree to the last bit.
#include <string>

#include "battle/GameBase/Map/model/IMapTransfrom.h"

namespace GameBase::Map::model {

class Pseudo3DTransform : public IMapTransfrom {
public:
    static constexpr const char* CFG_FILE = "newMap.cfg";

    explicit Pseudo3DTransform(const runtime::Point* totalOffset = nullptr) { this->totalOffset(totalOffset); }

    double tile2PixelX(int32_t column, int32_t row) const override {
        return row * _xOffset2 + column * _xOffset1 - _totalOffset.x;
    }
    double tile2PixelY(int32_t row, int32_t column) const override {
        return row * _yOffset2 + column * _yOffset1 - _totalOffset.y;
    }
    runtime::Point tile2Pixel(const runtime::Point& t) const override {
        return {t.y * _xOffset2 + t.x * _xOffset1 - _totalOffset.x, t.y * _yOffset2 + t.x * _yOffset1 - _totalOffset.y};
    }
    std::optional<runtime::Point> pixel2Tile(const runtime::Point&) const override { return std::nullopt; }
    const runtime::Point& centerPoint() const override { return _centerPoint; }
    void centerPoint(const runtime::Point& p) { _centerPoint = p; }
    const std::array<runtime::Point, 4>& blockOffsets() const override { return _blockOffsets; }
    void blockOffsets(const std::array<runtime::Point, 4>& offsets) { _blockOffsets = offsets; }
    const runtime::Point& totalOffset() const { return _totalOffset; }
    // Null gives (0, 0).
    void totalOffset(const runtime::Point* p) { _totalOffset = p ? *p : runtime::Point(0, 0); }

    // Takes the step values, centre and edge offsets from "newMap.cfg" in the data
    // folder. A missing file, one that is not well-formed or one with a number
    // that is not finite leaves the constants as they are (the latter two logged).
    // True when the file was applied.
    bool applyConfigFile();
    // The same from the file's text.
    bool applyConfig(const std::string& xml);

private:
    runtime::Point _totalOffset;
    double _xOffset1 = 35.95;
    double _yOffset1 = -18.25;
    double _xOffset2 = 35.45;
    double _yOffset2 = 18.25;
    runtime::Point _centerPoint{38.5, 26};
    std::array<runtime::Point, 4> _blockOffsets{runtime::Point(2.35, -14.9), runtime::Point(38.1, 4.2),
                                                runtime::Point(4, 3.75), runtime::Point(38.15, -14.65)};
};

}  // namespace GameBase::Map::model
