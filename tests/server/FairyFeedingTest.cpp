// The local server's fairy feeding over small tables: what food is worth, the
// walk up the levels, the top level and gaps in the table.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "server/game/FairyFeeding.h"

namespace {

using server::game::FairyFeeding;
using server::game::FairyTables;

constexpr int32_t SPRITE = 7001, GAPPY = 7002, NOROWS = 7003;

std::shared_ptr<Socket::itemCmd::SCMDItemBase> fairy(int32_t id, int32_t cfg, int32_t lv, int32_t exp,
                                                     int32_t role = 0) {
    auto item = std::make_shared<Socket::itemCmd::SCMDItemBase>();
    item->a_world_id = id;
    item->b_cfg_id = Socket::Int16(cfg);
    item->g_strong = Socket::Int16(lv);
    item->j_exp = exp;
    item->c_role_id = role;
    return item;
}

TEST(FairyFeedingTest, FoodIsWorthItsRowAndItsExperienceAndTheFedFairyWalksUpToTheTop) {
    FairyTables tables;
    tables.fairies = {SPRITE, GAPPY, NOROWS};
    // SPRITE: 100 a level up to the top at 4; GAPPY: no row at level 2.
    for (int32_t lv = 1; lv <= 4; ++lv) tables.levels[SPRITE][lv] = {lv == 4 ? 0 : 100, lv * 10};
    tables.levels[GAPPY][1] = {50, 5};
    tables.levels[GAPPY][3] = {50, 5};
    struct Case {
        int32_t cfg, lv, exp;
        std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> food;
        int32_t newLv, newExp;
    };
    const std::vector<Case> cases = {
        {SPRITE, 1, 30, {fairy(11, SPRITE, 2, 40)}, 1, 90},                           // 20 + 40
        {SPRITE, 1, 30, {fairy(11, SPRITE, 3, 45), fairy(12, SPRITE, 1, 0)}, 2, 15},  // 75 + 10
        {SPRITE, 1, 0, {fairy(11, NOROWS, 1, 500)}, 1, 0},                            // no row: nothing
        {SPRITE, 2, 90, {fairy(11, SPRITE, 4, 500)}, 4, 0},                           // past the top: lost
        {GAPPY, 1, 0, {fairy(11, SPRITE, 4, 80)}, 2, 70},                             // stops at the gap
    };
    for (const Case& c : cases) {
        auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
        bag->item_list.clear();
        bag->item_list.push_back(fairy(1, c.cfg, c.lv, c.exp, 5));
        std::vector<int32_t> ids;
        for (const auto& f : c.food) {
            bag->item_list.push_back(f);
            ids.push_back(f->a_world_id);
        }
        const auto change = FairyFeeding(tables).feed(*bag, 1, ids);
        ASSERT_TRUE(change.refused.empty()) << change.refused;
        EXPECT_EQ(change.fed->g_strong->value, c.newLv) << c.cfg << " " << c.lv;
        EXPECT_EQ(change.fed->j_exp, c.newExp) << c.cfg << " " << c.lv;
        EXPECT_EQ(change.fed->c_role_id, 5u) << "the hero wearing it keeps it";
        EXPECT_EQ(change.eaten, ids);
        EXPECT_EQ(bag->item_list.front()->g_strong->value, c.lv) << "the bag changes by the frames sent";
    }

    // At the top, or in a gap, the fairy takes nothing.
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list = {fairy(1, SPRITE, 4, 0), fairy(2, GAPPY, 2, 0), fairy(3, SPRITE, 1, 0)};
    for (int32_t fed : {1, 2}) {
        const auto change = FairyFeeding(tables).feed(*bag, fed, {3});
        EXPECT_EQ(change.code, FairyFeeding::CODE_FAIRY_REFUSED) << fed;
        EXPECT_FALSE(change.fed);
    }
}

}  // namespace
