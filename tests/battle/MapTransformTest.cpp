// Tile transforms of both map views, the offsets file of the slanted one, and the
// walk-grid conversions.
#include <gtest/gtest.h>

#include <string>

#include "battle/GameBase/Map/GeoTool.h"
#include "battle/GameBase/Map/model/FlatTransform.h"
#include "battle/GameBase/Map/model/Pseudo3DTransform.h"
#include "core/Config/ConfigManager.h"
#include "tests/support/TempDir.h"

namespace {

using GameBase::Map::GeoTool;
using GameBase::Map::model::FlatTransform;
using GameBase::Map::model::Pseudo3DTransform;
using runtime::Point;

// Pins the numbers of both tile transforms and of the walk grid. The flat transform multiplies by
// 40 and rounds down on the way back; the slanted one sums a column step and a row step and
// subtracts a settable total offset. Its constants can come from a configuration text, which is
// taken whole or not at all. The walk grid is separate, with cells of 32 pixels.
TEST(MapTransform, FlatTilesAreFortyPixelsSquare) {
    FlatTransform t;
    EXPECT_EQ(t.tile2PixelX(3, 99), 120);
    EXPECT_EQ(t.tile2PixelY(2, 99), 80);
    EXPECT_EQ(t.tile2Pixel({3, 2}), Point(120, 80));
    EXPECT_EQ(*t.pixel2Tile({130, 85}), Point(3, 2));
    EXPECT_EQ(*t.pixel2Tile({-1, 39.9}), Point(-1, 0));
    EXPECT_EQ(t.blockOffsets()[1], Point(0, 40));
    EXPECT_EQ(t.blockOffsets()[3], Point(40, 0));
}

// One column moves a tile by (35.95, -18.25), one row by (35.45, 18.25). tile2PixelX takes column
// then row, tile2PixelY row then column, and swapped arguments would compile unnoticed.
TEST(MapTransform, SlantedTilesTakeTheRowFirst) {
    Pseudo3DTransform t;
    EXPECT_EQ(t.tile2PixelY(1, 0), 18.25);
    EXPECT_EQ(t.tile2PixelY(0, 1), -18.25);
    EXPECT_FALSE(t.pixel2Tile({0, 0}));
    const Point offset(-13.7, 251.1);
    t.totalOffset(&offset);
    // The three forms agree exactly, offset included.
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 6; ++r) {
            const Point p = t.tile2Pixel({double(c), double(r)});
            EXPECT_EQ(p.x, t.tile2PixelX(c, r)) << c << "," << r;
            EXPECT_EQ(p.y, t.tile2PixelY(r, c)) << c << "," << r;
        }
    // Compared exactly, so the terms stand in this order: floating-point sums can differ in the
    // last bit when regrouped.
    EXPECT_EQ(t.tile2Pixel({2, 1}).x, 1 * 35.45 + 2 * 35.95 - -13.7);
    t.totalOffset(nullptr);
    EXPECT_EQ(t.totalOffset(), Point(0, 0));
    EXPECT_EQ(t.centerPoint(), Point(38.5, 26));
    EXPECT_EQ(t.blockOffsets()[3], Point(38.15, -14.65));
}

// columnStepY is read back as tile2PixelY(0, 1). Elements left out of an accepted text become 0,
// as centerY does in the first case; one bad number in a refused text leaves the other constants
// alone too.
TEST(MapTransform, OffsetsFileReplacesTheConstantsOnlyWhenSound) {
    const struct {
        const char* xml;
        bool applied;
        Point center, right;
        double columnStepY;
    } cases[] = {
        {"<cfg><xOffset1>30</xOffset1><yOffset1>-15</yOffset1><xOffset2>31</xOffset2><yOffset2>16</yOffset2>"
         "<centerX>10</centerX><rightBlockX>1.5</rightBlockX><rightBlockY>2</rightBlockY></cfg>",
         true, {10, 0}, {1.5, 2}, -15},
        {"<cfg><xOffset1>30</cfg>", false, {38.5, 26}, {38.15, -14.65}, -18.25},
        {"<cfg><xOffset1>abc</xOffset1></cfg>", false, {38.5, 26}, {38.15, -14.65}, -18.25},
        {"<cfg><centerY>Infinity</centerY></cfg>", false, {38.5, 26}, {38.15, -14.65}, -18.25},
    };
    for (const auto& c : cases) {
        Pseudo3DTransform t;
        EXPECT_EQ(t.applyConfig(c.xml), c.applied) << c.xml;
        EXPECT_EQ(t.centerPoint(), c.center) << c.xml;
        EXPECT_EQ(t.blockOffsets()[3], c.right) << c.xml;
        EXPECT_EQ(t.tile2PixelY(0, 1), c.columnStepY) << c.xml;
    }

    testsupport::TempDir data;
    const std::string saved = Config::ConfigManager::EXTERNAL_SD_CARD;
    // Only EXPECT checks follow until the restore, as a failing ASSERT would return with the
    // directory still changed.
    Config::ConfigManager::EXTERNAL_SD_CARD = data.path() + "/";
    Pseudo3DTransform missing;
    EXPECT_FALSE(missing.applyConfigFile());
    data.write("newMap.cfg", "<cfg><yOffset2>20</yOffset2></cfg>");
    Pseudo3DTransform read;
    EXPECT_TRUE(read.applyConfigFile());
    EXPECT_EQ(read.tile2PixelY(1, 0), 20);
    EXPECT_EQ(read.tile2PixelX(1, 1), 0);  // missing elements read as 0
    Config::ConfigManager::EXTERNAL_SD_CARD = saved;
}

TEST(GeoTool, GridConversions) {
    // Cells count from 1 here: cell n has its middle at 32 * (n - 1) + 16, so 3 gives 80.
    EXPECT_EQ(GeoTool::CoordGrid2Pixel({1, 1}), Point(16, 16));
    EXPECT_EQ(GeoTool::CoordPixel2Grid({16, 16}), Point(1, 1));
    EXPECT_EQ(GeoTool::CoordPixel2Grid({0, 0}), Point(0, 0));
    // The way back rounds up: 33 / 32 and 64 / 32 both give 2.
    EXPECT_EQ(GeoTool::CoordPixel2Grid({33, 64}), Point(2, 2));
    EXPECT_EQ(GeoTool::CoordGrid2PixelX(3), 80);
    EXPECT_EQ(GeoTool::CoordGrid2PixelY(1), 16);
    // Goes through the cell's middle, (80, 48): 80 / 40 is 2, and 48 / 40 rounds up to 2.
    EXPECT_EQ(GeoTool::CoordGrid2SmallMapGrid({3, 2}, 40, 40), Point(2, 2));
    std::vector<Point> path{{0, 0}, {2, 1}};
    // Unlike the single conversions, a path counts cells from 0: 2 gives 80 and 1 gives 48.
    GeoTool::GridPath2Pix(path);
    EXPECT_EQ(path, (std::vector<Point>{{16, 16}, {80, 48}}));
}

}  // namespace
