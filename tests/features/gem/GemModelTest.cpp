// The gem model: hole levels, career kinds, tiers (first row of an id wins,
// first tier of a level decides) and line-up 1's gem summary.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/gem/Module/gem/vo/GemActivateVo.h"
#include "features/gem/Module/gem/vo/GemTypeCfg.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "tests/features/gem/support/GemEnv.h"

namespace gemtest {
namespace {

using Module::gem::manager::GemMgr;

// Queries the shared GemMgr directly, with no connection: its tables come from the bundle and its
// summary from the hero stats a test sets.
class GemModelTest : public GemEnv {
protected:
    static GemMgr& model() { return *GemMgr::getInstance(); }
};

TEST_F(GemModelTest, HolesOpenByLevelAndAHoleWithoutARowAtOnce) {
    // Holes 7 and 0 have no row and give level 0, which any hero reaches.
    const std::map<int32_t, int32_t> want{{1, 1}, {2, 10}, {3, 20}, {4, 30}, {5, 40}, {6, 50}, {7, 0}, {0, 0}};
    for (const auto& [hole, lv] : want) EXPECT_EQ(model().getOpenLv(hole), lv) << "hole " << hole;
}

TEST_F(GemModelTest, ACareerRowListsItsKindsAndAnUnknownCareerNone) {
    auto row = model().getTypeCfg(1);
    // The order of the three kinds is that of the row, 1, 3, 2, and is not sorted.
    ASSERT_TRUE(row);
    EXPECT_EQ(row->type1, 1);
    EXPECT_EQ(row->type2, 3);
    EXPECT_EQ(row->type3, 2);
    EXPECT_EQ(model().getTypeCfg(2), nullptr);
}

// Tier 2 is spread over several rows. Level, number and text come from the first, while the hp and
// def bonuses are collected into one list in row order.
TEST_F(GemModelTest, ATierKeepsItsFirstRowAndGathersEveryRowsBonus) {
    auto tier = model().getGemActivateCfg(2);
    ASSERT_TRUE(tier);
    EXPECT_EQ(tier->level, 5);
    EXPECT_EQ(tier->num, 4);
    EXPECT_EQ(tier->desc, "Four at 5");
    // ASSERT and not EXPECT, since the lines below index two entries.
    ASSERT_EQ(tier->buf.size(), 2u);
    EXPECT_EQ(tier->buf[0]->type->value, 1);  // hp
    EXPECT_EQ(tier->buf[0]->value->value, 100);
    EXPECT_EQ(tier->buf[1]->type->value, 4);  // def
    EXPECT_EQ(tier->buf[1]->value->value, 15);
    auto unknown = model().getGemActivateCfg(3);
    ASSERT_TRUE(unknown);
    // The bonus entry is kept with type 0 and not dropped, so code that walks the list must be
    // ready for that value.
    EXPECT_EQ(unknown->buf.at(0)->type->value, 0) << "an attribute name the bag does not know";
    EXPECT_EQ(model().getGemActivateCfg(4), nullptr);
}

TEST_F(GemModelTest, TheFirstTierOfALevelDecides) {
    struct Case {
        int32_t level, count, tier;
    };
    // The count is a minimum: six or seven gems reach tier 1 and five do not. Level 4 has no tier,
    // so nine gems give -1 as well.
    for (const Case& c : {Case{3, 6, 1}, Case{3, 7, 1}, Case{3, 5, -1}, Case{4, 9, -1},
                          // Tier 3 (level 5, one gem) is never reached: tier 2 comes first.
                          Case{5, 4, 2}, Case{5, 3, -1}, Case{5, 1, -1}})
        EXPECT_EQ(model().checkGemActivate(c.level, c.count), c.tier) << c.level << " x" << c.count;
}

TEST_F(GemModelTest, TierIconsAreClampedToOneToFive) {
    // Values below 1 give the first icon and values above 5 the last, so -3 ends at 1 and 9 at 5.
    const std::map<int32_t, std::string> want{{-3, "gem_icon_1"}, {0, "gem_icon_1"}, {1, "gem_icon_1"},
                                              {2, "gem_icon_2"},  {3, "gem_icon_3"}, {4, "gem_icon_4"},
                                              {5, "gem_icon_5"},  {9, "gem_icon_5"}};
    for (const auto& [n, name] : want) EXPECT_EQ(GemMgr::getGemIconNameByLevel(n), name) << n;
}

TEST_F(GemModelTest, TheSummaryCountsLineupGemsAtOrAboveEachLevel) {
    // Two of level 5 and four of level 3 on line-up 1; level 5 falls short of
    // tier 2, level 4 has no tier, level 3 reaches tier 1.
    stats(KNIGHT, 100, 50, 1000, {RUBY5, RUBY3, JADE3, LOST});
    stats(MAGE, 100, 50, 1000, {RUBY5, RUBY3, JADE3});
    stats(SCOUT, 100, 50, 1000, {RUBY5, RUBY5, RUBY5});  // outside the line-up
    // Counts add up downwards: 2 gems of level 5, and with the 4 of level 3 there are 6 at level 3
    // and below. LOST has no definition and adds nothing, or level 1 would show 7. The search goes
    // from the high level down and stops at tier 1 with its 6 gems.
    auto info = model().getYLGemsInfo();
    EXPECT_EQ(info.atv, 1);
    EXPECT_EQ(info.num, 6);
    EXPECT_EQ(info.all, (std::map<int32_t, int32_t>{{1, 6}, {2, 6}, {3, 6}, {4, 2}, {5, 2}}));
}

TEST_F(GemModelTest, TheSummaryWithoutLineupGemsReachesNoTier) {
    stats(KNIGHT, 100, 50, 1000);
    // Four RUBY5 would be enough for tier 2, so a summary that wrongly counted heroes outside the
    // line-up would not give -1.
    stats(SCOUT, 100, 50, 1000, {RUBY5, RUBY5, RUBY5, RUBY5});
    auto info = model().getYLGemsInfo();
    EXPECT_EQ(info.atv, -1);
    EXPECT_EQ(info.num, 0);
    EXPECT_TRUE(info.all.empty());
}

TEST_F(GemModelTest, ABrokenTierTableLeavesNoTiersAndTheOtherTablesRead) {
    // The damaged table is written before the first model call of this test, so this text is what
    // the model reads.
    bundle.write("Assets/Config/LoadJIT/gem_activate.xml", "<root><item id=");
    EXPECT_EQ(model().getGemActivateCfg(1), nullptr);
    EXPECT_EQ(model().checkGemActivate(3, 6), -1);
    EXPECT_EQ(model().getOpenLv(6), 50);
    // With the normal table these four gems reach tier 2; with no tiers read the result has to be
    // -1.
    stats(KNIGHT, 100, 50, 1000, {RUBY5, RUBY5, RUBY5, RUBY5});
    EXPECT_EQ(model().getYLGemsInfo().atv, -1);
}

TEST_F(GemModelTest, TheTierPanelAndTipsShowOnlyTiersTheTableHas) {
    GemMgr::LineupInfo none;  // no tier reached, no gems
    auto panel = model().boostPanel(none);
    // With no tier reached, the panel gives 0 as the current tier and -1 is kept for a missing
    // next one.
    EXPECT_EQ(panel.current, 0);
    EXPECT_EQ(panel.next, 1);
    EXPECT_FALSE(GemMgr::currentTip(none));
    auto next = model().nextTip(none);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->level, 1);
    EXPECT_EQ(next->num, 0) << "no line-up gem reaches tier 1's level";

    // The values are the reached tier, its gem count and the gems at or above each level. The
    // counts 9, 7 and 4 differ so that the tip shows which level it looked up.
    GemMgr::LineupInfo second{2, 4, {{1, 9}, {3, 7}, {5, 4}}};
    panel = model().boostPanel(second);
    EXPECT_EQ(panel.current, 2);
    EXPECT_EQ(panel.next, 3);
    // The tip is an optional result, so it is checked before the next line dereferences it.
    ASSERT_TRUE(GemMgr::currentTip(second));
    EXPECT_EQ(GemMgr::currentTip(second)->num, 4);
    next = model().nextTip(second);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->level, 3);
    EXPECT_EQ(next->num, 4) << "tier 3 counts the gems at its level 5";

    // Tier 3 is the last in the table, so its successor 4 is not found and the panel gives -1.
    GemMgr::LineupInfo top{3, 1, {{5, 1}}};
    EXPECT_EQ(model().boostPanel(top).next, -1);
    EXPECT_FALSE(model().nextTip(top)) << "no tier 4: nothing to ask";
}

TEST_F(GemModelTest, WithoutATierOneThePanelAndTipStayEmpty) {
    // Leaves tier 2 as the sole row. From no tier the next one asked for is 1, and its absence
    // must not make the model skip ahead to 2.
    writeXml("gem_activate.xml", R"(<item id="2" level="5" num="4" desc="Four at 5" type="hp" value="100"/>)");
    GemMgr::LineupInfo none;
    EXPECT_EQ(model().boostPanel(none).next, -1);
    EXPECT_FALSE(model().nextTip(none));
}

}  // namespace
}  // namespace gemtest
