// The fairy model over tables listed out of order, with gaps and repeats: cost
// rows by mode, level rows in level order, the experience walk, the top level,
// points by exchange type, chosen quantities and the two bus events.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/vo/FairyAttriVo.h"
#include "features/fairy/Module/Fairy/vo/FairyCostVo.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "tests/features/fairy/support/FairyEnv.h"

namespace fairytest {
namespace {

using Module::Fairy::manager::FairyMgr;

class FairyModelTest : public FairyEnv {
protected:
    static FairyMgr& model() { return *FairyMgr::getInstance(); }
    static Module::Item::Record::ItemBase item(int32_t cfg, int32_t lv, int32_t exp) {
        Module::Item::Record::ItemBase it;
        it.cfg_id = cfg;
        it.strong = lv;
        it.exp = exp;
        return it;
    }
};

TEST_F(FairyModelTest, CostRowsByModeAndPosition) {
    struct Case {
        int32_t type, pos;
        int32_t gold, diamond;  // -1: no row
    };
    for (const Case& c : std::vector<Case>{
             {1, 1, 150, 0},  // the later of two rows
             {1, 2, 300, 0},
             {1, 0, -1, -1},  // no gold row at position 0
             {1, 3, -1, -1},  // a gap
             {2, 0, 0, 20},   // mode 2
             {2, 1, 0, 40},   // mode 0 lands in the diamond list
             {3, 1, 0, 40},   // any type but 1 reads diamonds
             {2, 2, -1, -1},
         }) {
        auto row = model().getCostVo(c.type, c.pos);
        if (c.gold < 0) {
            EXPECT_FALSE(row) << c.type << "/" << c.pos;
            continue;
        }
        ASSERT_TRUE(row) << c.type << "/" << c.pos;
        EXPECT_EQ(row->id, c.pos);
        EXPECT_EQ(row->gold, c.gold) << c.type << "/" << c.pos;
        EXPECT_EQ(row->diamond, c.diamond) << c.type << "/" << c.pos;
    }
}

TEST_F(FairyModelTest, LevelRowsComeInLevelOrderAndTheTopIsTheHighestLevel) {
    std::vector<int32_t> levels;
    for (const auto& row : model().getAttriVos(SPRITE)) levels.push_back(row->lv);
    EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(model().getAttriVos(GLOW).empty());
    EXPECT_EQ(model().getMaxLv(SPRITE), 10);
    EXPECT_EQ(model().getMaxLv(WISP), 3);
    EXPECT_EQ(model().getMaxLv(GLOW), 0);
    ASSERT_TRUE(model().getAttriVo(WISP, 2));
    EXPECT_EQ(model().getAttriVo(WISP, 2)->des, "Wisp two") << "the later row of a level wins";
    EXPECT_EQ(model().getAttriVo(WISP, 2)->exp, 200);
    EXPECT_EQ(model().getAttriVo(SPRITE, 4)->eat_exp, 40);
    EXPECT_FALSE(model().getAttriVo(WISP, 4));
    EXPECT_FALSE(model().getAttriVo(GLOW, 1));
}

TEST_F(FairyModelTest, TheExperienceWalk) {
    struct Case {
        int32_t id, lv, exp;
        int32_t lvAfter, expAfter;
    };
    for (const Case& c : std::vector<Case>{
             {WISP, 1, 350, 3, 50},   // through two levels, 50 left at the top
             {WISP, 1, 299, 2, 199},  // short of the second step
             {WISP, 1, 100, 2, 0},    // exactly one level
             {WISP, 1, 99, 1, 99},
             {WISP, 3, 5000, 3, 5000},  // the top keeps what is beyond it
             {WISP, 4, 10, 4, 10},      // no row: the walk stops at once
             {SPRITE, 1, 950, 10, 50},
             {GLOW, 1, 100, 1, 100},
         }) {
        EXPECT_EQ(model().calHelper(c.id, c.lv, c.exp), (FairyMgr::LvExp{c.lvAfter, c.expAfter}))
            << c.id << " lv " << c.lv << " exp " << c.exp;
    }
    EXPECT_EQ(model().calLvAfterAdd(item(WISP, 1, 30), 320), (FairyMgr::LvExp{3, 50}));

    struct Take {
        int32_t id, lv, exp, takeable;
    };
    for (const Take& t : std::vector<Take>{
             {WISP, 1, 30, 270},
             {WISP, 2, 0, 200},
             {WISP, 3, 0, 0},     // at the top
             {WISP, 3, 40, -40},  // at the top with experience: minus it
             {SPRITE, 1, 0, 900},
             {GLOW, 1, 5, -5},
         })
        EXPECT_EQ(model().calExpCanTake(item(t.id, t.lv, t.exp)), t.takeable) << t.id << " lv " << t.lv;
    EXPECT_EQ(model().calExpHelper(WISP, 1, 1000), 1300);
}

TEST_F(FairyModelTest, PointsByExchangeTypeAndChosenQuantities) {
    auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    economy.emblem_point = 11;
    economy.fairy_point = 22;
    economy.guild_point = 33;
    economy.call_point = 44;
    economy.arena_point = 55;
    const std::vector<int64_t> points{0, 11, 22, 33, 44, 55, 0};
    for (int32_t type = 0; type <= 6; ++type) EXPECT_EQ(model().getTypePoint(type), points[type]) << type;

    EXPECT_EQ(model().getBuyNum(9), 1) << "never set";
    model().setBuyNum(9, 0);
    EXPECT_EQ(model().getBuyNum(9), 1) << "0 reads 1";
    model().setBuyNum(9, 7);
    model().setBuyNum(8, 3);
    EXPECT_EQ(model().getBuyNum(9), 7);
    model().clearBuyNumDic();
    EXPECT_EQ(model().getBuyNum(9), 1);
    EXPECT_EQ(model().getBuyNum(8), 1);
}

TEST_F(FairyModelTest, StoringResultsAndPositionRaisesTheirEvents) {
    listen("FAIRY_GET_ITEM_CHANGE");
    listen("FAIRY_GET_POS_CHANGE");
    model().setResultArr({});
    model().setResultArr(model().resultArr());
    model().setEndPos(3);
    model().setEndPos(3);
    EXPECT_EQ(model()._endPos, 3);
    EXPECT_EQ(events(), (std::vector<std::string>{"FAIRY_GET_ITEM_CHANGE", "FAIRY_GET_ITEM_CHANGE",
                                                  "FAIRY_GET_POS_CHANGE", "FAIRY_GET_POS_CHANGE"}));
}

TEST_F(FairyModelTest, TablesThatCannotBeReadLeaveEveryQueryEmpty) {
    writeXml(FairyMgr::COST_FILE, "<item id=");
    bundle.write("Assets/Config/LoadJIT/" + std::string(FairyMgr::ATTRI_FILE), "");
    EXPECT_FALSE(model().getCostVo(1, 1));
    EXPECT_EQ(model().getMaxLv(SPRITE), 0);
    EXPECT_EQ(model().calHelper(SPRITE, 1, 500), (FairyMgr::LvExp{1, 500}));
}

}  // namespace
}  // namespace fairytest
