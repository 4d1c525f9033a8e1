// The mini-map's sizing, block reuse, marker and compact mode, with the "copy"
// atlas held by a texture without a GPU context.
#include <gtest/gtest.h>

#include <memory>

#include "battle/GameBase/Map/model/MapData.h"
#include "battle/GameBase/Map/view/SmallMap.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/textures/TextureAtlas.h"
#include "tests/support/FakeTexture.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace {

using GameBase::AssetsMgr::GAssetsMgr;
using GameBase::Map::model::MapData;
using GameBase::Map::view::SmallMap;

MapData map(uint32_t w, uint32_t h, uint32_t bw, uint32_t bh) {
    MapData d;
    // Fields that are not set here keep MapData's own defaults.
    d.mapWidth = w, d.mapHeight = h, d.smallMapBlockWidth = bw, d.smallMapBlockHeight = bh;
    return d;
}

class SmallMapTest : public ::testing::Test {
protected:
    // The singletons would otherwise carry blocks, marker and compact state over from the test
    // before. The atlas is registered here so that it is in the asset manager before a test body
    // first fetches the map.
    void SetUp() override {
        GAssetsMgr::resetInstance();
        SmallMap::resetInstance();
        auto atlas = std::make_shared<engine::textures::TextureAtlas>(std::make_shared<testdisplay::FakeTexture>(1024, 1024));
        atlas->addRegion("dituk", runtime::Rectangle(0, 0, 445, 446));
        atlas->addRegion("ditum", runtime::Rectangle(0, 500, 200, 40));
        atlas->addRegion("jiantou", runtime::Rectangle(600, 0, 16, 16));
        atlas->addRegion("smdb", runtime::Rectangle(600, 20, 10, 10));  // sizes tell the kinds apart
        atlas->addRegion("bg000", runtime::Rectangle(600, 40, 12, 12));
        GAssetsMgr::getInstance()->addTextureAtlas(SmallMap::ATLAS, atlas);
    }
    // The map goes first, while the asset manager holding its atlas still exists.
    void TearDown() override {
        SmallMap::resetInstance();
        GAssetsMgr::resetInstance();
    }
};

TEST_F(SmallMapTest, SizesBlocksToFillTheAreaAndCentresTheGrid) {
    SmallMap& small = *SmallMap::getInstance();
    EXPECT_EQ(small.mapName().x(), 122);  // (445 - 200) >> 1
    // The rows fit one rule: the blocks fill a 430 x 341 area with its corner at (6, 95), the
    // tighter side decides, and sizes round down. The first map has 20 x 10 blocks, so width
    // decides: 430 / 20 gives 21, the grid is 420 x 210, x is 6 + 10 / 2 = 11 and y is 95 + 131 /
    // 2, cut to 160. The second has 10 x 20 blocks, so height decides: 341 / 20 gives 17.
    const struct {
        MapData d;
        int blocks, w, h;
        double x, y;
    } cases[] = {
        {map(2000, 1000, 100, 100), 200, 21, 21, 11, 160},
        {map(1000, 2000, 100, 100), 200, 17, 17, 136, 95},
        {map(430, 341, 43, 31), 110, 43, 31, 6, 95},  // the area's aspect: height-filling
        {map(300, 300, 100, 100), 9, 113, 113, 51, 96},
    };
    // One map instance takes the cases in turn and the block count never grows (200, 200, 110, 9),
    // so leftovers of an earlier grid would show up as extra nodes or children.
    for (const auto& c : cases) {
        small.mapData(c.d);
        EXPECT_EQ(int(small.nodes().size()), c.blocks) << c.d.mapWidth;
        EXPECT_EQ(small.gridWidth(), c.w) << c.d.mapWidth;
        EXPECT_EQ(small.gridHeight(), c.h) << c.d.mapWidth;
        // Blocks of earlier, larger maps are gone from the layer too.
        EXPECT_EQ(small.gridLayer().numChildren(), c.blocks) << c.d.mapWidth;
        EXPECT_EQ(small.gridLayer().x(), c.x) << c.d.mapWidth;
        EXPECT_EQ(small.gridLayer().y(), c.y) << c.d.mapWidth;
        EXPECT_EQ(small.role().width(), c.w);
    }
}

TEST_F(SmallMapTest, MarkerMarksItsCellAndBlocksAreReusedFromTheEnd) {
    SmallMap& small = *SmallMap::getInstance();
    small.mapData(map(2000, 1000, 100, 100));
    const double searched = 12, unsearched = 10;
    // Cells count from 1, nodes from 0, row by row. With 20 columns of 21-pixel blocks, {3, 2}
    // puts the marker at (2 * 21, 1 * 21) = (42, 21) and marks node 1 * 20 + 2 = 22.
    small.setRoleTo({1, 1});
    EXPECT_EQ(small.role().x(), 0);
    EXPECT_EQ(small.nodes()[0]->texture()->width(), searched);
    small.setRoleTo({3, 2});
    EXPECT_EQ(small.role().x(), 42);
    EXPECT_EQ(small.role().y(), 21);
    EXPECT_EQ(small.nodes()[22]->texture()->width(), searched);
    EXPECT_EQ(small.nodes()[21]->texture()->width(), unsearched);
    small.drawNode(22, 2);  // size only
    EXPECT_EQ(small.nodes()[22]->texture()->width(), searched);

    const auto last = small.nodes().back();
    small.mapData(map(300, 300, 100, 100));
    ASSERT_EQ(small.nodes().size(), 9u);
    EXPECT_EQ(small.nodes().back(), last);  // the surplus came off the front
    EXPECT_EQ(small.nodes()[8]->texture()->width(), unsearched);
}

TEST_F(SmallMapTest, CompactModeSwitchesSizeAndAlphaOnChangeOnly) {
    SmallMap& small = *SmallMap::getInstance();
    small.setAlpha(0.7);
    // The map is not compact yet, so this call must leave 0.7 alone. A real switch sets the alpha
    // itself: 1 when compact, and 0.5 on the way back rather than the earlier 0.7.
    small.min(false);
    EXPECT_EQ(small.alpha(), 0.7);
    small.min(true);
    EXPECT_NEAR(small.width(), 133, 1e-9);
    EXPECT_NEAR(small.height(), 133, 1e-9);
    EXPECT_EQ(small.alpha(), 1);
    small.min(false);
    EXPECT_NEAR(small.width(), 445, 1e-9);
    EXPECT_NEAR(small.height(), 446, 1e-9);
    EXPECT_EQ(small.alpha(), 0.5);
}

}  // namespace
