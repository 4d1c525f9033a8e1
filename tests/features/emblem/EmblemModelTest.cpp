// The emblem tables and rules: attributes, step costs, set-bonus tiers and the
// line-up summary.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/vo/EmblemActiveVo.h"
#include "features/emblem/Module/emblem/vo/EmblemAtt.h"
#include "features/emblem/Module/emblem/vo/EmblemRankCfg.h"
#include "features/emblem/Module/emblem/vo/EmblemUpstarCfg.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "tests/features/emblem/support/EmblemEnv.h"

namespace emblemtest {
namespace {

using Module::emblem::Manager::EmblemMgr;

// Checks the emblem rules directly on the manager, without opening a page. Item records go in,
// built by hand or stored through own(), and the attribute, cost, tier and line-up calls return
// values that are compared with figures from the sample tables. The line-up summary rests on the
// tier lookup, which rests on the table rows, so a change to the fixture's rows moves the expected
// numbers of several tests at once.
class EmblemModelTest : public EmblemEnv {};

TEST_F(EmblemModelTest, AttributeIsLevelTimesValueScaledByTheGradeAndTruncated) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* what;
        int32_t cfg, strong, rank;
        const char* type;
        int32_t value;
    };
    // Level and table value multiply in 32 bits before the grade scales the product. ATTACK2 is
    // worth 9 a level: 2147483647 x 9 wraps to 2147483639, which grade 0 leaves alone. Grade 1
    // makes it 2362232002.9, cut to 2362232002, which wraps to -1932735294. The 1.15 case gives
    // 114 because the double product lands just below 115.
    const Case cases[] = {
        {"7 x 3 x 1.1 = 23.1", ATTACK, 3, 1, "att", 23},
        {"grade without a row keeps the product", ATTACK, 3, 9, "att", 21},
        {"level 0", ATTACK, 0, 1, "att", 0},
        {"100 x 1.15 truncates to 114", GUARD, 20, 2, "def", 114},
        {"not-a-number rate gives 0", HEART, 4, 3, "hp", 0},
        {"no info row", PLAIN, 5, 1, "att", 0},
        {"32-bit product wraps", ATTACK2, MAX, 0, "att", 2147483639},
        {"scaled past 32 bits wraps too", ATTACK2, MAX, 1, "att", -1932735294},
    };
    for (const auto& c : cases) {
        Module::Item::Record::ItemBase item;
        item.cfg_id = c.cfg;
        item.strong = c.strong;
        item.rank = c.rank;
        const auto att = model().get_emblem_attri(item);
        EXPECT_EQ(att.type, c.type) << c.what;
        EXPECT_EQ(att.value, c.value) << c.what;
    }
}

TEST_F(EmblemModelTest, RowsOfTheFourTablesAndTheirDefaults) {
    // Has to stay the first lookup of this test: the same kind 1 at level 0 costs 7 further down,
    // after the other tables have been asked.
    EXPECT_EQ(model().get_strong_cost(1, 0), 0) << "the cost table is read with the others, not by itself";
    auto rank = model().get_rank_cfg(3);
    ASSERT_TRUE(rank);
    EXPECT_DOUBLE_EQ(rank->success_rate, 0.2);
    EXPECT_TRUE(std::isnan(rank->att_rate));
    EXPECT_FALSE(model().get_rank_cfg(7));
    auto star = model().get_upstar_cfg(ATTACK);
    ASSERT_TRUE(star);
    EXPECT_EQ(star->next_id, ATTACK2);
    EXPECT_EQ(star->max_lv, 10);
    EXPECT_FALSE(model().get_upstar_cfg(LOOSE));
    EXPECT_FALSE(model().get_cfg(PLAIN));

    struct Case {
        int32_t kind, level, gold;
    };
    // A pair without a row costs 0 and does not fail: kinds 0 and 4, a negative level, and level 4
    // of kind 1.
    for (const auto& c : {Case{1, 0, 7}, Case{2, 0, 3}, Case{3, 0, 100}, Case{4, 0, 0}, Case{0, 0, 0}, Case{1, 4, 0},
                          Case{2, 9, 12}, Case{3, 300, 900}, Case{1, -1, 0}})
        EXPECT_EQ(model().get_strong_cost(c.kind, c.level), c.gold) << c.kind << "/" << c.level;
}

TEST_F(EmblemModelTest, TiersGroupTheirRowsAndTheFirstTierOfALevelDecides) {
    auto two = model().getEmblemActiveVoByActiveLv(2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->emblemLv, 5);
    EXPECT_EQ(two->emblemNum, 3);
    EXPECT_EQ(two->desc, "Three at 5");
    ASSERT_EQ(two->buf.size(), 2u);
    EXPECT_EQ(two->buf[0]->type->value, 1);  // "hp"
    EXPECT_EQ(two->buf[0]->value->value, 50);
    EXPECT_EQ(two->buf[1]->type->value, 4);  // "def"
    EXPECT_EQ(two->buf[1]->value->value, 20);
    EXPECT_FALSE(model().getEmblemActiveVoByActiveLv(4));

    // Both numbers must fit: two emblems at level 5 miss tier 2's three, and even 100 at level 4
    // reach nothing.
    EXPECT_EQ(model().checkemblemActivate(5, 3), 2);
    EXPECT_EQ(model().checkemblemActivate(5, 2), -1);
    EXPECT_EQ(model().checkemblemActivate(9, 2), 3) << "tier 2's second row does not name its level";
    EXPECT_EQ(model().checkemblemActivate(4, 100), -1);

    EXPECT_EQ(EmblemMgr::getEmblemIconNameByLevel(0), "icon_sp01");
    EXPECT_EQ(EmblemMgr::getEmblemIconNameByLevel(2), "icon_sp02");
    EXPECT_EQ(EmblemMgr::getEmblemIconNameByLevel(4), "icon_sp04");
    EXPECT_EQ(EmblemMgr::getEmblemIconNameByLevel(9), "icon_sp05");
}

TEST_F(EmblemModelTest, LineUpSummaryCountsWornEmblemsAtLeastEachLevel) {
    auto info = model().getYLEmblemInfo();
    EXPECT_EQ(info.atv, -1);
    EXPECT_EQ(info.num, 0);
    EXPECT_TRUE(info.all.empty());

    // Levels 5, 5 and 9 make three emblems at each level up to 5 and one from 6 to 9. If the
    // scout's or the bag's level 9 counted too, two at 9 would already give tier 3.
    own(11, ATTACK, KNIGHT, 5);
    own(12, GUARD, KNIGHT, 5);
    own(13, HEART, MAGE, 9);
    own(14, ATTACK, SCOUT, 9);  // outside the line-up
    own(15, ATTACK, 0, 9);      // in the bag
    info = model().getYLEmblemInfo();
    EXPECT_EQ(info.atv, 2) << "tier 3 needs two at 9, tier 2 three at 5";
    EXPECT_EQ(info.num, 3);
    for (int32_t level = 1; level <= 9; ++level) EXPECT_EQ(info.all[level], level <= 5 ? 3 : 1) << level;
    EXPECT_EQ(info.all.size(), 9u);

    // Storing id 14 again moves it to a line-up hero. Levels 9 and 12 now make two at 9, and 12
    // adds no keys of its own.
    own(14, ATTACK, MAGE, 12);
    info = model().getYLEmblemInfo();
    EXPECT_EQ(info.atv, 3);
    EXPECT_EQ(info.num, 2);
    EXPECT_EQ(info.all.size(), 9u) << "levels above every tier's are not counted one by one";
}

TEST_F(EmblemModelTest, ServerLevelsAtTheEdgesOfThirtyTwoBitsStayCheap) {
    // Counting level by level up to this value would take over two billion steps, so the count has
    // to stop at the highest level a tier names.
    own(11, ATTACK, KNIGHT, std::numeric_limits<int32_t>::max());
    own(12, GUARD, MAGE, std::numeric_limits<int32_t>::max());
    own(13, HEART, MAGE, -5);
    auto info = model().getYLEmblemInfo();
    EXPECT_EQ(info.atv, 3);
    EXPECT_EQ(info.num, 2);
    EXPECT_EQ(info.all[-5], 1) << "a level below 1 keeps its plain count";
    EXPECT_EQ(info.all[1], 2);
    // Nine keys for levels 1 to 9 and one for -5.
    EXPECT_EQ(info.all.size(), 10u);
}

}  // namespace
}  // namespace emblemtest
