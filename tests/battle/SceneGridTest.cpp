// Fog cells: visibility and alpha of the cell and its map piece through the
// exploration states, and the border pieces chosen by side, style and node value.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/view/unit/MSGrid.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/display/Image.h"
#include "display/textures/TextureAtlas.h"
#include "tests/support/FakeTexture.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace {

using GameBase::AssetsMgr::GAssetsMgr;
using GameBase::MinorFight::view::unit::MSGrid;

// Each test starts with one registered atlas, one map piece and one cell. The cell gets the piece
// as a raw pointer, so the fixture's shared pointer is what holds the piece during a test.
class SceneGrid : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager is a singleton shared by the whole test program, so it is reset here and
        // again in TearDown; otherwise an atlas registered by one test would still be there in the
        // next.
        GAssetsMgr::resetInstance();
        auto atlas =
            std::make_shared<engine::textures::TextureAtlas>(std::make_shared<testdisplay::FakeTexture>(64, 64));
        // The regions share one rectangle, so nothing but the name tells them apart. That is why
        // the checks compare texture names and not sizes.
        for (const char* name :
             {MSGrid::ALT_BACKGROUND, MSGrid::NEW_ROW_SIDE, MSGrid::NEW_COLUMN_SIDE, MSGrid::OLD_ROW_SIDE,
              MSGrid::OLD_COLUMN_SIDE, MSGrid::ALT_ROW_SIDE, MSGrid::ALT_COLUMN_SIDE})
            atlas->addRegion(name, runtime::Rectangle(0, 0, 4, 40));
        GAssetsMgr::getInstance()->addTextureAtlas(MSGrid::ATLAS, atlas);
        piece = std::make_shared<engine::display::Image>(std::make_shared<testdisplay::FakeTexture>(40, 40));
        grid = std::make_shared<MSGrid>();
    }
    void TearDown() override { GAssetsMgr::resetInstance(); }

    // "visible alpha" of the cell, then of the piece.
    std::string look() const {
        // Alpha is cut to three characters, so 0.5 prints as "0.500000" and becomes "0.5". A
        // difference in the second decimal, such as 0.55, would not show.
        auto one = [](const engine::display::DisplayObject& o) {
            return std::string(o.visible() ? "shown " : "hidden ") + std::to_string(o.alpha()).substr(0, 3);
        };
        return one(*grid) + " / " + one(*piece);
    }
    // The texture a side piece shows, or "-".
    static std::string sideTexture(const common::uiComponents::BitmapEx& side) {
        // A side can hold an image that is not its child, and that counts as showing nothing, the
        // same as having no image.
        if (!side.image() || side.image()->parent() != &side) return "-";
        return side.textureName();
    }

    std::shared_ptr<engine::display::Image> piece;
    std::shared_ptr<MSGrid> grid;
};

// The steps build on each other: each look depends on the flags and visibility left by the calls
// before it.
TEST_F(SceneGrid, CellAndPieceFollowTheExplorationStates) {
    grid->setImage(piece.get());
    grid->setExplorated(false);
    EXPECT_EQ(look(), "hidden 1.0 / hidden 1.0");
    grid->setPreExplorated(true);
    EXPECT_EQ(look(), "shown 0.5 / shown 0.5");
    // Exploring clears the pre-explored flag, which is what brings alpha back from 0.5 to 1.
    grid->setExplorated(true);
    EXPECT_EQ(look(), "shown 1.0 / shown 1.0");
    EXPECT_FALSE(grid->preExplorated());
    grid->setPreExplorated(true);  // dims an explored cell too
    EXPECT_EQ(look(), "shown 0.5 / shown 0.5");
    // The same call hid the fresh cell above; here the pre-explored flag is set, so the cell stays
    // shown at half alpha.
    grid->setExplorated(false);  // pre-explored comes back dimmed
    EXPECT_EQ(look(), "shown 0.5 / shown 0.5");
    grid->setPreExplorated(false);  // alpha only, visibility stays
    EXPECT_EQ(look(), "shown 1.0 / shown 1.0");
}

TEST_F(SceneGrid, APieceGivenLaterTakesTheCellsStateAtOnce) {
    grid->setExplorated(false);
    grid->setImage(piece.get());
    EXPECT_EQ(look(), "hidden 1.0 / hidden 1.0");

    auto dimmed = std::make_shared<MSGrid>();
    dimmed->setPreExplorated(true);
    // Not explored but pre-explored means shown at 0.5, so the first piece must take its alpha
    // from the cell, not keep its own 1.
    dimmed->setExplorated(false);
    auto other = std::make_shared<engine::display::Image>(std::make_shared<testdisplay::FakeTexture>(40, 40));
    dimmed->setImage(other.get());
    EXPECT_TRUE(other->visible());
    EXPECT_DOUBLE_EQ(other->alpha(), 0.5);
    // A second piece only replaces the first: the state is not written again.
    piece->setVisible(true);
    // The piece was hidden through the other cell and has just been shown by hand, its alpha still
    // 1. Writing the state again would make that 0.5, so alpha is the check that tells.
    dimmed->setImage(piece.get());
    EXPECT_TRUE(piece->visible());
    EXPECT_DOUBLE_EQ(piece->alpha(), 1);
    EXPECT_EQ(dimmed->image(), piece.get());
}

TEST_F(SceneGrid, BorderPiecesBySideStyleAndNodeValue) {
    struct Case {
        int node;
        bool isNewMap;
        std::vector<std::string> sides;  // top, bottom, left, right
    };
    // Node value 2 picks the alternative pieces whether the map is new or not; for the values 0
    // and 1 used here the map flag goes with the new or old style.
    for (const Case& c : std::vector<Case>{
             {0, true, {"fight_icon_x02", "fight_icon_x02", "fight_icon_x01", "fight_icon_x01"}},
             {1, false, {"fight_icon_old_x02", "fight_icon_old_x02", "fight_icon_old_x01", "fight_icon_old_x01"}},
             {2, true, {"fight_icon_x03", "fight_icon_x03", "fight_icon_x04", "fight_icon_x04"}},
             {2, false, {"fight_icon_x03", "fight_icon_x03", "fight_icon_x04", "fight_icon_x04"}}}) {
        SCOPED_TRACE(std::to_string(c.node) + (c.isNewMap ? " new" : " old"));
        auto cell = std::make_shared<MSGrid>();
        cell->setNodeValue(c.node);
        // Node value 2 also gives the mask a background texture, yet the mask stays invisible.
        EXPECT_EQ(sideTexture(*cell->mask()), c.node == 2 ? "fight_icon_dtbg" : "-");
        EXPECT_FALSE(cell->mask()->visible());
        cell->setTopBlock(true, c.isNewMap);
        cell->setButtomBlock(true, c.isNewMap);
        cell->setLeftBlock(true, c.isNewMap);
        cell->setRightBlock(true, c.isNewMap);
        std::vector<std::string> shown;
        for (const auto& side : cell->lineVec()) shown.push_back(sideTexture(*side));
        EXPECT_EQ(shown, c.sides);
        EXPECT_TRUE(cell->topBlock() && cell->buttomBlock() && cell->leftBlock() && cell->rightBlock());
    }
}

TEST_F(SceneGrid, UnblockingKeepsThePiecePlacedWithoutTexture) {
    // The pairs follow the order of lineVec: top, bottom, left, right. Index 3 is therefore the
    // right side, at 38.15 and -14.65.
    grid->setBlockOffsets({{2.35, -14.9}, {38.1, 4.2}, {4, 3.75}, {38.15, -14.65}});
    for (const auto& side : grid->lineVec()) EXPECT_TRUE(side->visible());
    EXPECT_DOUBLE_EQ(grid->lineVec()[3]->x(), 38.15);
    grid->setRightBlock(true, true);
    EXPECT_EQ(sideTexture(*grid->lineVec()[3]), "fight_icon_x01");
    // Unblocking takes away only the texture: the side keeps its offset and stays a child of the
    // cell.
    grid->setRightBlock(false, true);
    EXPECT_FALSE(grid->rightBlock());
    EXPECT_EQ(sideTexture(*grid->lineVec()[3]), "-");
    EXPECT_DOUBLE_EQ(grid->lineVec()[3]->y(), -14.65);
    EXPECT_EQ(grid->lineVec()[3]->parent(), grid.get());
}

}  // namespace
