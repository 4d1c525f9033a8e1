// The one-key inlay: open holes by level, the gem order, the two-per-kind and
// one-per-entry rules, and one 1524 per chosen gem in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/gem/Module/gem/view/GemOneKey.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "tests/features/gem/support/GemEnv.h"

namespace gemtest {
namespace {

using Module::gem::manager::GemMgr;
using Module::gem::view::GemOneKey;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::Start::model::YLStartManager;

// Opens the holes earlier than GemEnv's own table does, so that KNIGHT has room for several gems
// at once. The rows are written after GemEnv::SetUp, which writes the same file with other levels.
class GemOneKeyTest : public GemEnv {
protected:
    void SetUp() override {
        GemEnv::SetUp();
        if (!ready()) return;
        // Holes open at 1, 5, 10, 20, 30 and 40; KNIGHT (level 30) has five.
        writeXml("gem_hole.xml", R"(<item id="1" lv="1"/><item id="2" lv="5"/><item id="3" lv="10"/>
            <item id="4" lv="20"/><item id="5" lv="30"/><item id="6" lv="40"/>)");
        hero(KNIGHT, 1, 30);
    }
    // The choice is stored under the one-key purpose, and onekeyWear sends nothing until a hero is
    // picked there.
    static void pick(int32_t heroId) {
        YLSelectManager::getInstance()->setSelectArr(GemOneKey::SELECT_PURPOSE, {static_cast<Socket::MercId>(heroId)});
    }
    GemOneKey onekey;
};

TEST_F(GemOneKeyTest, TheOpenHolesFollowTheHerosLevel) {
    struct Case {
        int32_t lv, holes;
    };
    // The levels lie on, between and beyond the thresholds. Level 9 has passed 1 and 5 but not 10,
    // so two holes are open; level 99 passes all six rows and stays at 6.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{9, 2}, Case{30, 5}, Case{40, 6}, Case{99, 6}}) {
        hero(MAGE, 1, c.lv);
        EXPECT_EQ(GemOneKey::getOpenNum(YLStartManager::getInstance()->getBaseInfoByMercId(MAGE).get()), c.holes)
            << "level " << c.lv;
    }
    EXPECT_EQ(GemOneKey::getOpenNum(nullptr), 0);
}

TEST_F(GemOneKeyTest, HigherLevelsFirstThenTheCareersKinds) {
    // Career 1 prefers kinds 1, 3, 2. RUBY3 (kind 1) and JADE3 (kind 2) share level 3.
    stats(KNIGHT, 0, 0, 0);
    // The returned list is ignored because the bag is empty. The call matters for the kind order
    // it leaves in typeArr, which the comparisons below depend on.
    onekey.choose(KNIGHT);
    ASSERT_EQ(onekey.typeArr(), (std::vector<int32_t>{1, 3, 2, 0, 0}));
    auto item = [](int32_t cfg) {
        Module::Item::Record::ItemBase i;
        i.cfg_id = cfg;
        return i;
    };
    // A negative result puts the first gem ahead. RUBY3 and JADE3 tie on level, so kind 1 standing
    // before kind 2 in typeArr decides, and swapping the arguments must swap the sign.
    EXPECT_LT(onekey.sortGem(item(RUBY5), item(RUBY3)), 0);
    EXPECT_GT(onekey.sortGem(item(JADE3), item(ONYX4)), 0);
    EXPECT_LT(onekey.sortGem(item(RUBY3), item(JADE3)), 0);
    EXPECT_GT(onekey.sortGem(item(JADE3), item(RUBY3)), 0);
    EXPECT_LT(onekey.sortGem(item(RUBY1), item(LOST)), 0) << "a gem without a definition goes last";
}

TEST_F(GemOneKeyTest, FreeHolesTakeTheBestGemsAtMostTwoOfAKindOnePerEntry) {
    // Five holes, one carrying an attack gem: four free. The bag's best are
    // attack gems, but only one more attack gem may go in.
    stats(KNIGHT, 500, 80, 2000, {RUBY1});
    own(21, RUBY5, 3);
    own(22, RUBY5, 1);
    own(23, RUBY3, 1);
    own(24, JADE3, 2);
    own(25, ONYX4, 1);
    own(26, LOST, 1);
    // One RUBY5 joins the RUBY1 already worn and fills kind 1, so the second RUBY5 entry and RUBY3
    // are passed over. ONYX4 follows at level 4 and JADE3 at level 3. The JADE3 entry gives one
    // gem although it holds two, so the fourth free hole stays empty.
    EXPECT_EQ(onekey.choose(KNIGHT), (std::vector<int32_t>{RUBY5, ONYX4, JADE3}));
    stats(KNIGHT, 500, 80, 2000, {JADE3, JADE3, ONYX4, RUBY1});
    EXPECT_EQ(onekey.choose(KNIGHT), (std::vector<int32_t>{RUBY5})) << "a kind the hero holds twice is full";
}

TEST_F(GemOneKeyTest, EachChosenGemIsItsOwnInlayInOrder) {
    connect();
    stats(KNIGHT, 500, 80, 2000, {RUBY1, RUBY1, RUBY1});
    own(21, JADE3, 1);
    own(22, ONYX4, 1);
    own(23, RUBY5, 1);
    // A leftover value, so that the later check for 0 shows the one-key inlay clearing it.
    GemMgr::getInstance()->WEAR_CFG = RUBY3;
    onekey.onekeyWear();
    EXPECT_TRUE(session.takeSentText().empty()) << "no hero picked";
    pick(KNIGHT);
    onekey.onekeyWear();
    EXPECT_EQ(GemMgr::getInstance()->WEAR_CFG, 0);
    // Five holes less three rubies leave two, and kind 1 is over its limit, so RUBY5 is left out.
    // The last two numbers are the gem id's high and low bytes: 16 * 256 + 108 = 4204 is ONYX4 and
    // 16 * 256 + 7 = 4103 is JADE3.
    EXPECT_EQ(session.takeSentText(), (std::vector<std::string>{"1524:0 0 0 1 16 108", "1524:0 0 0 1 16 7"}));
    EXPECT_EQ(gemsOf(KNIGHT), (std::vector<int32_t>{RUBY1, RUBY1, RUBY1, ONYX4, JADE3}));
    EXPECT_EQ(owned(ONYX4) + owned(JADE3), 0);
    onekey.onekeyWear();
    EXPECT_TRUE(session.takeSentText().empty()) << "every open hole is full";
}

}  // namespace
}  // namespace gemtest
