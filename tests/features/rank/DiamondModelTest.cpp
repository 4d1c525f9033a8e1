// The diamond rankings' model: the band table, the activity check and what the
// ranking page makes of a reply.
#include <gtest/gtest.h>

#include "features/rank/Module/diamondRankReward/model/DiamondRankRewardManager.h"
#include "features/rank/Module/diamondRankReward/vo/DiamondRankRewardVo.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "tests/features/rank/RankEnv.h"

using namespace ranktest;
using Module::diamondRankReward::model::DiamondRankRewardManager;

namespace {

class DiamondModel : public RankEnv {
protected:
    DiamondRankRewardManager& mgr() { return *DiamondRankRewardManager::getInstance(); }
};

TEST_F(DiamondModel, BandsByActivityWithDuplicatesCollapsed) {
    // Has to come before the first lookup: no table is loaded yet, and the lookups below get their
    // bands without an explicit load.
    EXPECT_FALSE(mgr().tableLoaded());
    struct Case {
        int32_t activity;
        std::vector<std::string> descs;  // by band key order
    };
    // The order is that of the band keys, not of the places, which is why "Fifty" stands before
    // "Three". An activity without bands gives an empty list, and 0 is looked up like any other
    // id.
    const Case cases[] = {
        {86, {"First", "Fifty", "Three", "Ten"}},
        {87, {"Four to ten"}},
        {90, {}},
        {0, {"Nowhere"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> descs;
        for (const auto& band : mgr().getOneActivityArr(c.activity)) descs.push_back(band->desc);
        EXPECT_EQ(descs, c.descs) << c.activity;
    }
    auto first = mgr().getOneActivityArr(86).front();
    EXPECT_EQ(first->type, 86);
    EXPECT_EQ(first->libaoId, 501);
    EXPECT_EQ(first->maxRank, 1);
}

TEST_F(DiamondModel, AnyOfTheRechargeActivitiesShowsTheButton) {
    runActivities({});
    EXPECT_FALSE(mgr().isHasDiamondActivity());
    for (int32_t id : {33, 34, 86, 90}) {
        runActivities({{id, 100000}});
        EXPECT_TRUE(mgr().isHasDiamondActivity()) << id;
    }
    // The neighbouring ids 35 and 91 do not count. This also relies on runActivities replacing the
    // running set, as 90 from the loop would otherwise still show the button.
    runActivities({{35, 100000}, {91, 100000}});
    EXPECT_FALSE(mgr().isHasDiamondActivity());
}

// Folds each row into one number: a filler at place 6 becomes -6, while a player's row keeps its
// rank, 0 included.
std::vector<int32_t> ranksOf(const std::vector<DiamondRankRewardManager::Node>& rows) {
    std::vector<int32_t> out;
    for (const auto& r : rows) out.push_back(r->b_userId ? r->a_rank->value : -r->a_rank->value);
    return out;
}

TEST_F(DiamondModel, RankingRowsTakeTheOwnRecordAndFillToTen) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::vector<int32_t> rows;  // rank, negative for a filler
        int32_t own;                // -1 none
        bool missing;
    };
    // An own record with a place leaves the rows: with 23 taken out, six remain and the fillers
    // start at 7. With place 0 it stays as a row, but no own record is reported and it counts as
    // missing. An empty reply has nothing missing.
    const Case cases[] = {
        {"own record with place 0",
         {{1, 20, "A"}, {2, 21, "B"}, {3, 22, "C"}, {4, 23, "D"}, {0, PLAYER, "Ann"}},
         {1, 2, 3, 4, 0, -6, -7, -8, -9, -10},
         -1,
         true},
        {"own record at 23",
         {{1, 20, "A"}, {2, 21, "B"}, {3, 22, "C"}, {4, 23, "D"}, {5, 24, "E"}, {6, 25, "F"}, {23, PLAYER, "Ann"}},
         {1, 2, 3, 4, 5, 6, -7, -8, -9, -10},
         23,
         false},
        {"last row without a player", {{1, 20, "A"}, {2, 0, ""}}, {1, -2, -3, -4, -5, -6, -7, -8, -9, -10}, -1, true},
        {"empty", {}, {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10}, -1, false},
    };
    for (const auto& c : cases) {
        auto reply = ranking(11, c.entries);
        // The same reply goes through twice. If rowsOf took the own record out of the reply
        // itself, the second pass would no longer find it.
        for (int pass = 0; pass < 2; ++pass) {
            auto shown = DiamondRankRewardManager::rowsOf(reply, PLAYER);
            EXPECT_EQ(ranksOf(shown.rows), c.rows) << c.name << " pass " << pass;
            EXPECT_EQ(shown.own ? shown.own->a_rank->value : -1, c.own) << c.name;
            EXPECT_EQ(shown.ownMissing, c.missing) << c.name;
        }
        // The reply itself stays as received.
        EXPECT_EQ(reply->c_rankList.size(), c.entries.size()) << c.name;
    }
}

TEST_F(DiamondModel, LongListsAreNeitherCutNorFilled) {
    std::vector<Entry> entries;
    // Ten is a length to fill up to, not a limit, so twelve entries stay twelve.
    for (int32_t i = 1; i <= 12; ++i) entries.push_back({i, 100 + i, "P"});
    auto shown = DiamondRankRewardManager::rowsOf(ranking(11, entries), PLAYER);
    EXPECT_EQ(shown.rows.size(), 12u);
}

}  // namespace
