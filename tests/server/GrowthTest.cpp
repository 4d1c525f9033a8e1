// The local server's growth rules over small fixtures: what a star-up spends and
// is refused for, what a transfer costs, which heroes a decomposition refuses,
// and the goods a ranking-race prize line names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "net/Socket/yinglingCmd/CCMD1520.h"
#include "net/Socket/yinglingCmd/CCMD1523.h"
#include "net/Socket/yinglingCmd/CCMD1541.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "server/game/Bag.h"
#include "server/game/HeroGrowth.h"
#include "server/game/HeroMaterials.h"
#include "server/game/HeroTables.h"
#include "server/game/RankRace.h"

namespace {

using server::game::Bag;
using server::game::GrowthTables;
using server::game::HeroGrowth;
using server::game::HeroMaterials;
using server::game::HeroTables;
using server::game::RankRace;
namespace msg = Socket::yinglingCmd;

// The bag fixture, the recipes and the transfer price all use this one id, so a stack put in the
// bag is the very item the tables charge for.
constexpr int32_t STONE = 6002;

// Cases fill this by position and leave trailing fields at 0, so the field order is part of every
// fixture: {2, 901, 1, 1} is in the line-up, while {2, 901, 1, 0, 1} is locked. Reordering the
// fields would change the cases without a compile error.
struct Hero {
    uint32_t id;
    int16_t cfg, lv;
    int8_t lineUp = 0, lock = 0, tupo = 0, advance = 0;
};

// Keeps the order of the given heroes, which the tests rely on when they read the upgraded hero at
// index 0.
msg::SCMD1500 heroesOf(const std::vector<Hero>& heroes) {
    msg::SCMD1500 list;
    list.a_mercList.clear();
    for (const auto& h : heroes) {
        auto info = std::make_shared<msg::SCMD1500Info>();
        info->a_mercId = h.id;
        info->b_mercCfgId = Socket::Int16(h.cfg);
        info->c_lv = Socket::Int16(h.lv);
        info->d_chuzhan = Socket::Int8(h.lineUp);
        info->h_lock = Socket::Int8(h.lock);
        info->g_tupo = Socket::Int8(h.tupo);
        info->i_advan_lv = Socket::Int8(h.advance);
        list.a_mercList.push_back(info);
    }
    return list;
}

// Ids come out in list order, so comparing them checks who is left and also that the survivors
// were not reshuffled.
std::vector<uint32_t> idsOf(const msg::SCMD1500& list) {
    std::vector<uint32_t> ids;
    for (const auto& h : list.a_mercList) ids.push_back(h->a_mercId);
    return ids;
}

// Zero stones gives an empty bag, not a stack of zero. The count is narrowed to 16 bits, so a
// fixture must stay at or below 32767.
Bag bagWith(int32_t stones) {
    Socket::itemCmd::SCMD1200 start;
    start.item_list.clear();
    if (stones > 0) {
        auto item = std::make_shared<Socket::itemCmd::SCMDItemBase>();
        item->a_world_id = 9;
        item->b_cfg_id = Socket::Int16(STONE);
        item->f_stack_num = Socket::Int16(static_cast<int16_t>(stones));
        start.item_list.push_back(item);
    }
    return Bag(&start);
}

// Config 101 (star 3) becomes 301 (star 4, first cap 20) at level 10 for two
// stones and one hero of config 901; 401 becomes 402 of the same star.
GrowthTables growth() {
    GrowthTables g;
    // A slot reads as kind, id, count, where kind 1 is a bag item and kind 2 a hero config. No
    // fixture bag holds item 7777, yet the first star-up case succeeds, so a slot with count 0
    // must not block a recipe.
    g.recipes[101] = {301, 10, {{1, STONE, 2}, {2, 901, 1}, {1, 7777, 0}}};
    g.recipes[401] = {402, 1, {}};
    // Each row is a threshold and a price, and the first row whose threshold is not below the
    // value applies. Level 10 pays 1, level 11 pays 2 from the second row alone, not 1 + 2, and
    // level 61 is past 60 and pays nothing.
    g.transferCosts[1] = {{10, 1}, {20, 2}, {60, 5}};
    // Breakthrough thresholds join star and count. The star 4 giver with 3 breakthroughs expects
    // 6, which fits a key of 43: past 35, within 45.
    g.transferCosts[3] = {{35, 4}, {45, 6}};
    g.transferCosts[7] = {{1, 2}, {3, 5}};
    g.transferItem = STONE;
    return g;
}

HeroTables heroTables() {
    HeroTables t;
    t.stars = {{101, 3}, {301, 4}, {401, 2}, {402, 2}, {901, 1}};
    // The 20 is the level cap applied on reaching star 4. Star 2 has no entry here, and the 401 to
    // 402 star-up has to work without one.
    t.breakthroughs[4] = {20, 10};
    return t;
}

TEST(GrowthTest, AStarUpSpendsItsMaterialsOrIsRefusedWithNothingSpent) {
    struct Case {
        const char* what;
        std::vector<Hero> heroes;
        int32_t stones;
        bool done;
        std::vector<uint32_t> left;
        int32_t stonesLeft;
        int16_t cfg, lv;
    };
    // The upgraded hero is itself in the line-up, so that flag rules a hero out as material but
    // not as the one being raised. Level 25 lies above the new cap of 20, which makes the cut
    // visible.
    const Hero main{1, 101, 25, 1};
    // Each refused row breaks a single condition and meets the others, so it fails for the reason
    // it names. In the first row 5 stones less 2 leave 3, and hero 2 is taken before hero 3
    // because it comes first in the list.
    for (const Case& c : std::vector<Case>{
             // The stones and the first free hero of 901 go; the level is cut to the new star's cap.
             {"materials held", {main, {2, 901, 1}, {3, 901, 1}}, 5, true, {1, 3}, 3, 301, 20},
             {"the only 901 is in the line-up", {main, {2, 901, 1, 1}}, 5, false, {1, 2}, 5, 101, 25},
             {"the only 901 is locked", {main, {2, 901, 1, 0, 1}}, 5, false, {1, 2}, 5, 101, 25},
             {"one stone short", {main, {2, 901, 1}}, 1, false, {1, 2}, 1, 101, 25},
             {"below the recipe's level", {{1, 101, 9, 1}, {2, 901, 1}}, 5, false, {1, 2}, 5, 101, 9},
         }) {
        SCOPED_TRACE(c.what);
        auto heroes = heroesOf(c.heroes);
        msg::SCMD1501 stats;
        stats.a_mercList.clear();
        Bag bag = bagWith(c.stones);
        msg::CCMD1520 request;
        request.id = 1;
        std::string note;
        const auto frames = HeroGrowth::compose(heroes, stats, bag, heroTables(), growth(), request, note);
        // Success shows as more than one frame; a refusal returns one at most. The note is printed
        // only when the check fails.
        EXPECT_EQ(frames.size() > 1, c.done) << note;
        EXPECT_EQ(idsOf(heroes), c.left);
        EXPECT_EQ(bag.count(STONE), c.stonesLeft);
        EXPECT_EQ(heroes.a_mercList[0]->b_mercCfgId->value, c.cfg);
        EXPECT_EQ(heroes.a_mercList[0]->c_lv->value, c.lv);
    }
    // The same star keeps the level; a recipe without materials spends nothing.
    auto heroes = heroesOf({{5, 401, 30}});
    msg::SCMD1501 stats;
    stats.a_mercList.clear();
    Bag bag = bagWith(0);
    msg::CCMD1520 request;
    request.id = 5;
    std::string note;
    ASSERT_GT(HeroGrowth::compose(heroes, stats, bag, heroTables(), growth(), request, note).size(), 1u);
    EXPECT_EQ(heroes.a_mercList[0]->b_mercCfgId->value, 402);
    // Level 30 is above the star 4 cap of 20, so a cut applied without a rise in star would show
    // here.
    EXPECT_EQ(heroes.a_mercList[0]->c_lv->value, 30);
}

// Two slots naming one item need both counts held: three stones do not pay for two and two.
TEST(GrowthTest, TwoSlotsOfOneItemNeedTheirSumHeld) {
    GrowthTables tables = growth();
    // With three stones each slot passes when checked alone, since 3 covers 2, so only a check of
    // the sum, 4, refuses.
    tables.recipes[111] = {301, 1, {{1, STONE, 2}, {1, STONE, 2}}};
    HeroTables heroStars = heroTables();
    heroStars.stars[111] = 3;
    for (const auto& [stones, done] : std::vector<std::pair<int32_t, bool>>{{3, false}, {4, true}}) {
        SCOPED_TRACE(stones);
        auto heroes = heroesOf({{1, 111, 5}});
        msg::SCMD1501 stats;
        stats.a_mercList.clear();
        Bag bag = bagWith(stones);
        msg::CCMD1520 request;
        request.id = 1;
        std::string note;
        const auto frames = HeroGrowth::compose(heroes, stats, bag, heroStars, tables, request, note);
        EXPECT_EQ(frames.size() > 1, done) << note;
        // On refusal all 3 stones must remain, so the first slot may not be spent before the
        // second is known to be covered.
        EXPECT_EQ(bag.count(STONE), done ? 0 : stones);
        EXPECT_EQ(heroes.a_mercList[0]->b_mercCfgId->value, done ? 301 : 111);
    }
}

TEST(GrowthTest, ATransferCostsWhatMovesByTheCostTable) {
    struct Case {
        const char* what;
        Hero taker, giver;
        int8_t normal, advance;
        int32_t items;
    };
    // Givers in the breakthrough and advancement rows stay at level 1, which costs nothing, so the
    // expected price comes from the tested part alone. Breakthroughs move under the normal flag,
    // together with the level.
    for (const Case& c : std::vector<Case>{
             {"a level-1 giver moves no level", {1, 101, 5}, {2, 101, 1}, 1, 0, 0},
             {"level 10 is the first row's threshold", {1, 101, 5}, {2, 101, 10}, 1, 0, 1},
             {"level 11 takes the next row", {1, 101, 5}, {2, 101, 11}, 1, 0, 2},
             {"beyond the last row costs nothing", {1, 101, 5}, {2, 101, 61}, 1, 0, 0},
             {"without the level flag the level stays", {1, 101, 5}, {2, 101, 15}, 0, 0, 0},
             {"breakthroughs by the giver's star and count", {1, 101, 5}, {2, 301, 1, 0, 0, 3}, 1, 0, 6},
             {"fewer breakthroughs than the taker's do not move", {1, 101, 5, 0, 0, 3}, {2, 301, 1, 0, 0, 2}, 1, 0, 0},
             {"advancement the taker lacks", {1, 101, 5, 0, 0, 0, 1}, {2, 101, 1, 0, 0, 0, 3}, 0, 1, 5},
             {"advancement the taker has", {1, 101, 5, 0, 0, 0, 3}, {2, 101, 1, 0, 0, 0, 3}, 0, 1, 0},
             {"a hero giving to itself", {1, 101, 5}, {1, 101, 5}, 1, 1, 0},
         }) {
        SCOPED_TRACE(c.what);
        // For a hero giving to itself the list holds it once, so the id stays unique while the
        // request names it on both sides.
        const auto heroes = c.taker.id == c.giver.id ? heroesOf({c.taker}) : heroesOf({c.taker, c.giver});
        msg::CCMD1541 request;
        request.a_id = int32_t(c.taker.id);
        request.b_id = int32_t(c.giver.id);
        request.h_normal = Socket::Int8(c.normal);
        request.f_advance = Socket::Int8(c.advance);
        EXPECT_EQ(HeroGrowth::transferItems(heroes, heroTables(), growth(), request), c.items);
    }
}

TEST(GrowthTest, ADecompositionOfAHeroThatMayNotGoIsRefusedWhole) {
    struct Case {
        const char* what;
        std::vector<int32_t> chosen;
        std::vector<uint32_t> left;
        int32_t given;
    };
    // Heroes 3 and 4 are the ones free to go. Hero 5 is neither locked nor in the line-up and is
    // held back by its level alone.
    const std::vector<Hero> roster = {{1, 101, 12, 1}, {2, 901, 1, 0, 1}, {3, 901, 1}, {4, 901, 1}, {5, 102, 6}};
    // Most refused rows name the acceptable hero 3 first, and it must still be there afterwards,
    // so every chosen hero has to be checked before one is removed.
    for (const Case& c : std::vector<Case>{
             {"two level-1 heroes outside the line-up", {3, 4}, {1, 2, 5}, 2},
             {"one named twice goes once", {3, 3}, {1, 2, 4, 5}, 1},
             {"a locked hero among them", {3, 2}, {1, 2, 3, 4, 5}, 0},
             {"a line-up hero among them", {3, 1}, {1, 2, 3, 4, 5}, 0},
             {"a hero above level 1 among them", {5, 4}, {1, 2, 3, 4, 5}, 0},
             {"an unknown hero among them", {3, 99}, {1, 2, 3, 4, 5}, 0},
         }) {
        SCOPED_TRACE(c.what);
        auto heroes = heroesOf(roster);
        msg::CCMD1523 request;
        request.a_mercList = c.chosen;
        std::string note;
        // Starts at -1 so that a refusal has to write 0 itself; leaving the value untouched would
        // fail the check.
        int32_t given = -1;
        const auto frames = HeroMaterials::decompose(heroes, request, note, given);
        // A refused decomposition returns no frames at all, a stricter test than the one used for
        // star-ups.
        EXPECT_EQ(frames.empty(), c.given == 0) << note;
        EXPECT_EQ(idsOf(heroes), c.left);
        EXPECT_EQ(given, c.given);
    }
}

TEST(GrowthTest, APrizeLineNamesItsGoods) {
    using Goods = std::vector<std::pair<std::string, int32_t>>;
    struct Case {
        const char* line;
        Goods goods;
    };
    // A colour tag ends an entry just as the two list marks do, and its digits never join the
    // count: 300 stays 300 before #0xFFE080#. An entry lacking its name or count, or with a count
    // of 0, yields no goods.
    for (const Case& c : std::vector<Case>{
             {"钻石×300#0xFFE080#", {{"钻石", 300}}},
             {"钻石×300", {{"钻石", 300}}},
             {"金币×5000，烬尘×2#0xFFFFFF#", {{"金币", 5000}, {"烬尘", 2}}},
             {"金币×5000#0xFFFFFF#太阳石×1#0x00FF00#", {{"金币", 5000}, {"太阳石", 1}}},
             {"太阳石×2、金币×500", {{"太阳石", 2}, {"金币", 500}}},
             {"奖励#0xFFFFFF#", {}},
             {"钻石×#0xFFE080#", {}},
             {"×5", {}},
             {"钻石×0", {}},
             {"", {}},
         }) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RankRace::prizesOf(c.line), c.goods);
    }
}

}  // namespace
