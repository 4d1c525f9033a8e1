// The treasure model over a small table set: experience per level, the level
// after feeding and what a treasure can still take (at the table's end and far
// beyond it), the wash locks and their price, the composition rows.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "features/gem/Module/treasure/manager/TreasureMgr.h"
#include "features/gem/Module/treasure/vo/TreasureCpCfg.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "tests/features/treasure/support/TreasureEnv.h"

namespace treasuretest {
namespace {

using Module::treasure::manager::TreasureMgr;
using LvExp = TreasureMgr::LvExp;

class TreasureModelTest : public TreasureEnv {
protected:
    static TreasureMgr& model() { return *TreasureMgr::getInstance(); }
};

TEST_F(TreasureModelTest, ExperienceNeedReadsTheColumnOfKindAndQuality) {
    struct Case {
        int32_t kind, quality, level, need;
    } cases[] = {{1, 3, 1, 10}, {1, 3, 2, 20}, {1, 3, 3, 0}, {1, 1, 1, 0},  {1, 7, 1, 0},
                 {4, 4, 1, 40}, {3, 4, 2, 60}, {2, 3, 1, 0}, {1, 3, 4, 999}};
    for (const auto& c : cases)
        EXPECT_EQ(model().getExpNeed(c.kind, c.quality, c.level), c.need)
            << "kind " << c.kind << " quality " << c.quality << " level " << c.level;
    EXPECT_EQ(model().getExpCards(), (std::vector<int32_t>{CARD, CARD2}));
}

TEST_F(TreasureModelTest, CarriedExperienceSumsTheLevelsBelow) {
    EXPECT_EQ(model().calTExp(1, 3, 1), 0);
    EXPECT_EQ(model().calTExp(1, 3, 0), 0);
    EXPECT_EQ(model().calTExp(1, 3, 3), 30);
    EXPECT_EQ(model().calTExp(1, 3, INT_MIN), 0);
    // Past the gap at level 3 the row of level 4 still counts, as a plain sum does.
    EXPECT_EQ(model().calTExp(1, 3, 5), 1029);
    EXPECT_EQ(model().calTExp(1, 3, INT_MAX), 1029) << "a server level far above the table costs nothing more";
}

TEST_F(TreasureModelTest, FeedingRisesWhileTheTableAllowsAndKeepsTheRest) {
    Module::Item::Record::ItemBase sword;
    sword.cfg_id = SWORD3;
    sword.strong = 1;
    sword.exp = 5;
    EXPECT_EQ(model().calLvAfterAdd(sword, 5), (LvExp{2, 0})) << "exactly the need rises";
    EXPECT_EQ(model().calLvAfterAdd(sword, 4), (LvExp{1, 9}));
    EXPECT_EQ(model().calLvAfterAdd(sword, 30), (LvExp{3, 5})) << "the leftover stays at the top";
    EXPECT_EQ(model().calExpCanTake(sword), 25);

    sword.strong = 3;
    EXPECT_EQ(model().calExpCanTake(sword), -5);
    EXPECT_EQ(model().calLvAfterAdd(sword, 500), (LvExp{3, 505}));

    sword.strong = INT_MAX;
    sword.exp = INT_MAX;
    EXPECT_EQ(model().calLvAfterAdd(sword, INT_MAX), (LvExp{INT_MAX, INT_MAX})) << "no overflow, no walk";
    EXPECT_EQ(model().calExpCanTake(sword), -INT_MAX);

    Module::Item::Record::ItemBase unknown;
    unknown.cfg_id = 4242;
    unknown.strong = 1;
    EXPECT_EQ(model().calLvAfterAdd(unknown, 100), (LvExp{1, 100}));
}

TEST_F(TreasureModelTest, LocksKeyedByTypeAndPricedByTheLocksAWashSends) {
    auto sword = own(7, SWORD3, 1, 1, 0, KNIGHT);
    attri(*sword, 2, 50, 3);
    attri(*sword, 3, 40, 4);
    attri(*sword, 4, 30, 2);
    attri(*sword, 5, 20, 5);
    EXPECT_EQ(model().getLockCost(7), 0) << "no list: the price of no lock";
    model().setWashLock(7, 2, 50);
    EXPECT_TRUE(model().checkIsLock(7, 2, 50));
    EXPECT_FALSE(model().checkIsLock(7, 2, 51));
    EXPECT_EQ(model().getLockCost(7), 10);
    model().setWashLock(7, 3, 40);
    model().setWashLock(7, 4, 30);
    EXPECT_EQ(model().getLockCost(7), 60);
    model().setWashLock(7, 5, 20);
    EXPECT_EQ(model().getLockCost(7), 100) << "four locks";

    // A washed value no longer matches: that lock is neither sent nor paid for.
    sword->attri[3]->value = Socket::Int16(21);
    EXPECT_EQ(model().getLockCost(7), 60);
    ASSERT_NE(model().washLocks(7), nullptr);
    EXPECT_EQ(model().washLocks(7)->size(), 4u) << "the entry itself stays";

    model().dsetWashLock(7, 5, 0);
    model().dsetWashLock(7, 4, 0);
    model().dsetWashLock(7, 3, 0);
    model().dsetWashLock(7, 2, 0);
    EXPECT_EQ(model().getLockCost(7), 0);

    // A locked 0 never reads as locked; a huge or negative server code is just a key.
    model().setWashLock(8, 2, 0);
    EXPECT_FALSE(model().checkIsLock(8, 2, 0));
    model().setWashLock(8, -128, 7);
    model().setWashLock(8, INT_MAX, 9);
    EXPECT_TRUE(model().checkIsLock(8, -128, 7));
    EXPECT_TRUE(model().checkIsLock(8, INT_MAX, 9));
    EXPECT_FALSE(model().checkIsLock(9, 2, 50));
    model().dsetWashLock(9, 2, 0);
    model().checkWashLock(9);
    EXPECT_NE(model().washLocks(9), nullptr);
}

TEST_F(TreasureModelTest, CompositionRowsAndWhetherThePiecesSuffice) {
    auto rows = model().getCpList();
    ASSERT_EQ(rows.size(), 2u);
    const auto& pieces = rows[0]->id == PIECE ? *rows[0] : *rows[1];
    EXPECT_EQ(pieces.cfg, SWORD3);
    EXPECT_EQ(pieces.des, "Ten pieces");
    struct Case {
        int32_t have, enough;
    } cases[] = {{0, 0}, {9, 1}, {10, 2}, {25, 2}};
    for (const auto& c : cases) {
        if (c.have) own(90, PIECE, c.have);
        EXPECT_EQ(model().isEnough(pieces), c.enough) << c.have << " pieces";
    }
    // Two stacks count together.
    own(90, PIECE, 6);
    own(91, PIECE, 4);
    EXPECT_EQ(model().isEnough(pieces), 2);
}

}  // namespace
}  // namespace treasuretest

namespace treasuretest {
namespace {

// The item store asks the treasure model for the experience cards: its
// treasure list for the equipment panel leaves them out.
TEST_F(TreasureModelTest, TheItemStoreLeavesTheExperienceCardsOutWhenAsked) {
    connect();
    own(1, SWORD3);
    own(2, CARD);
    own(3, CARD2);
    const auto worldIds = [](bool withCards) {
        std::vector<int32_t> ids;
        for (const auto& item : Module::Item::Main::ItemManager::getInstance()->get_treasure(withCards))
            if (item && item->world_id > 0) ids.push_back(item->world_id);  // not the grid's placeholders
        return ids;
    };
    EXPECT_EQ(worldIds(false), (std::vector<int32_t>{1}));
    EXPECT_EQ(worldIds(true).size(), 3u);
}

}  // namespace
}  // namespace treasuretest
