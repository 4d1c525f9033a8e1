// The rules of a growth transfer on a small table: options, moves of stars and
// breakthroughs, experience and room, costs, diamonds and open careers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverRules.h"

using namespace Module::YingLingNew::YLDeliver::view;

namespace {

// Every level needs 100; a hero of star s at level l is worth 10·s·l; the cost
// of type t at value v is 100·t + v (1000·t + v for the exact lookups).
class Tables : public DeliverTables {
public:
    int32_t killExp(int32_t star, int32_t lv) override { return 10 * star * lv; }
    int32_t room(int32_t, int32_t lv, int32_t cap, int32_t exp) override { return 100 * std::max(cap - lv, 0) - exp; }
    int32_t levelsGained(int32_t, int32_t lv, int32_t cap, int32_t exp) override {
        return std::clamp(exp / 100, 0, std::max(cap - lv, 0));
    }
    int32_t costNum(int32_t type, int32_t value) override { return 100 * type + value; }
    int32_t talentCostNum(int32_t type, int32_t value) override { return 1000 * type + value; }
};

DeliverHero hero(int32_t id, int32_t star, int32_t lv, int32_t limit) {
    DeliverHero h;
    h.id = id;
    h.star = star;
    h.lv = lv;
    h.limit = limit;
    h.rank = 1;
    h.career = 2;
    return h;
}

DeliverOptions only(bool normal, bool rest = false) {
    return {normal, rest, rest, rest, rest, rest};
}

// The plan in one line: hint, offered options (N A L T V W), moves, both
// heroes after (star.state lv/limit), experience moved/room, the flags and costs.
std::string line(const DeliverPlan& p) {
    if (!p.valid()) return "hint " + std::to_string(p.hint) + (p.hintColor == DeliverPlan::HINT_RED ? " red" : " yellow") +
                           " total " + std::to_string(p.total) + (p.isEnough ? " enough" : "");
    std::string o;
    const auto& f = p.offered;
    for (auto [on, c] : {std::pair{f.normal, 'N'}, {f.aoyi, 'A'}, {f.lead, 'L'}, {f.talent, 'T'}, {f.advance, 'V'},
                         {f.vocation, 'W'}})
        o += on ? c : '-';
    auto after = [](const DeliverPlan::After& a) {
        return std::to_string(a.star) + "." + std::to_string(a.state) + " " + std::to_string(a.lv) + "/" +
               std::to_string(a.limit);
    };
    std::string costs;
    for (int t = 1; t <= 8; ++t)
        if (p.costs[t]) costs += " " + std::to_string(t) + ":" + std::to_string(p.costs[t]);
    return o + (p.starsMove ? " stars" : "") + (p.tupoMove ? " tupo" : "") + " | " + after(p.taker) + " <- " +
           after(p.giver) + " | exp " + std::to_string(p.movedExp) + "/" + std::to_string(p.room) +
           (p.isExpMax ? " EXPMAX" : "") + (p.isCostMax ? " COSTMAX" : "") + " |" + costs + " = " +
           std::to_string(p.total) + (p.isEnough ? " enough" : " diamonds " + std::to_string(p.autoCost));
}

TEST(DeliverRules, PairsOptionsMovesAndCosts) {
    struct Case {
        const char* name;
        DeliverHero h1, h2;
        DeliverOptions ticked;
        const char* plan;
    };
    auto with = [](DeliverHero h, auto&& change) {
        change(h);
        return h;
    };
    const DeliverHero base1 = with(hero(1, 3, 5, 10), [](DeliverHero& h) { h.exp = 50; });
    const std::vector<Case> cases = {
        {"giver at level 1 moves nothing and costs nothing", hero(1, 3, 5, 10), hero(2, 3, 1, 10), only(true),
         "N--T-- | 3.0 5/10 <- 3.0 1/10 | exp 0/500 | = 0 enough"},
        {"equal heroes: only the experience moves", base1, hero(2, 3, 4, 10), only(true),
         "N--T-- | 3.0 6/10 <- 3.0 1/10 | exp 90/450 | 1:104 = 104 diamonds 10400"},
        {"a giver of a higher star moves stars and breakthroughs",
         with(hero(1, 3, 5, 15), [](DeliverHero& h) { h.exp = 20; h.tupoNum = 1; }),
         with(hero(2, 4, 3, 10), [](DeliverHero& h) { h.exp = 40; h.state = 1; }), only(true),
         "N--T-- stars tupo | 4.1 4/10 <- 3.0 1/15 | exp 120/660 | 1:103 2:241 3:340 = 684 diamonds 68400"},
        {"a higher step with fewer breakthroughs moves the stars, not the limits",
         with(hero(1, 3, 5, 15), [](DeliverHero& h) { h.tupoNum = 2; }),
         with(hero(2, 3, 2, 10), [](DeliverHero& h) { h.state = 2; h.tupoNum = 1; }), only(true),
         "N--T-- stars | 3.2 3/15 <- 3.0 1/10 | exp 120/1300 | 1:102 2:232 = 334 diamonds 33400"},
        {"rank 0 offers no talent, advancement or awakening and moves no stars",
         with(hero(1, 3, 5, 10), [](DeliverHero& h) { h.rank = 0; }),
         with(hero(2, 5, 3, 10), [](DeliverHero& h) { h.advanLv = 3; }), only(true, true),
         "N----- | 3.0 6/10 <- 5.0 1/10 | exp 100/500 | 1:103 = 103 diamonds 10300"},
        {"a taker at its limit takes no experience", hero(1, 3, 10, 10), hero(2, 3, 2, 10), only(true),
         "N--T-- | 3.0 10/10 <- 3.0 1/10 | exp 30/0 EXPMAX | 1:102 = 102 diamonds 10200"},
        {"experience equal to the room is not too much",
         with(hero(1, 3, 9, 10), [](DeliverHero& h) { h.exp = 40; }), hero(2, 3, 3, 10), only(true),
         "N--T-- | 3.0 10/10 <- 3.0 1/10 | exp 60/60 | 1:103 = 103 diamonds 10300"},
        {"without the level option no preview and no level cost", base1, hero(2, 4, 6, 10), only(false),
         "N--T-- | 0.0 0/0 <- 0.0 0/0 | exp 0/0 | = 0 enough"},
        {"every other option costs by its own lookup",
         with(hero(1, 4, 5, 10), [](DeliverHero& h) { h.talent = 7; h.awakeMax = 2; h.advanLv = 1; }),
         with(hero(2, 4, 1, 10), [](DeliverHero& h) {
             h.talent = 4; h.awakeMax = 5; h.advanLv = 2; h.hasAoyi = true; h.hasLead = true; }),
         only(false, true),
         "NALTVW | 0.0 0/0 <- 0.0 0/0 | exp 0/0 | 4:401 5:501 6:6007 7:702 8:8005 = 15616 diamonds 1561600"},
        {"ticked options the pair does not offer cost nothing",
         with(hero(1, 3, 5, 10), [](DeliverHero& h) { h.advanLv = 4; }),
         with(hero(2, 4, 1, 10), [](DeliverHero& h) { h.advanLv = 2; }), only(false, true),
         "N--T-- | 0.0 0/0 <- 0.0 0/0 | exp 0/0 | 6:6000 = 6000 diamonds 600000"},
    };
    DeliverWorld world;
    world.openCareers = {2, 5};
    world.teamCapacity = 100;
    world.diamondsPerItem = 100;
    Tables tables;
    for (const auto& c : cases)
        EXPECT_EQ(line(planDeliver(&c.h1, &c.h2, c.ticked, world, tables)), c.plan) << c.name;
}

TEST(DeliverRules, InvalidPairsExplainThemselves) {
    Tables tables;
    DeliverWorld world;
    world.owned = 0;
    const DeliverHero a = hero(1, 3, 5, 10), b = hero(2, 3, 5, 10), sameAsA = hero(1, 4, 2, 10);
    EXPECT_EQ(line(planDeliver(nullptr, &b, only(true), world, tables)), "hint 1235 yellow total 0 enough");
    EXPECT_EQ(line(planDeliver(&a, nullptr, only(true), world, tables)), "hint 1236 yellow total 0 enough");
    EXPECT_EQ(line(planDeliver(&a, &sameAsA, only(true), world, tables)), "hint 1237 red total 0 enough");
}

TEST(DeliverRules, AwakeningNeedsHighStarsAndOpenCareers) {
    Tables tables;
    struct Case {
        int32_t star1, star2, career1, career2;
        bool offered;
    };
    DeliverWorld world;
    world.openCareers = {2, 5};
    for (const Case& c : {Case{4, 4, 2, 5, true}, Case{3, 4, 2, 5, false}, Case{4, 3, 2, 2, false},
                          Case{4, 4, 2, 3, false}, Case{4, 4, 1, 2, false}}) {
        DeliverHero h1 = hero(1, c.star1, 1, 10), h2 = hero(2, c.star2, 1, 10);
        h1.career = c.career1;
        h2.career = c.career2;
        EXPECT_EQ(planDeliver(&h1, &h2, {}, world, tables).offered.vocation, c.offered)
            << c.star1 << "/" << c.star2 << " " << c.career1 << "/" << c.career2;
    }
}

TEST(DeliverRules, BattleTeamCapacityAndTheBag) {
    Tables tables;
    // Stars move from a giver worth 9 onto a taker worth 4 (a rise of 5) on a team at 96 of 100.
    struct Case {
        bool takerInTeam, giverInTeam;
        int32_t teamCost;
        bool costMax;
    };
    for (const Case& c : {Case{true, false, 96, true}, Case{true, false, 95, false}, Case{true, true, 96, false},
                          Case{false, false, 96, false}, Case{false, false, 101, true}}) {
        DeliverHero h1 = hero(1, 3, 1, 10), h2 = hero(2, 4, 1, 10);
        h1.cost = 4;
        h2.cost = 9;
        h1.chuZhan = c.takerInTeam;
        h2.chuZhan = c.giverInTeam;
        DeliverWorld world;
        world.teamCost = c.teamCost;
        world.teamCapacity = 100;
        EXPECT_EQ(planDeliver(&h1, &h2, only(true), world, tables).isCostMax, c.costMax)
            << c.takerInTeam << c.giverInTeam << " " << c.teamCost;
    }
    // The cost of a giver at level 4 of an equal hero is 104 items.
    DeliverHero h1 = hero(1, 3, 1, 10), h2 = hero(2, 3, 4, 10);
    for (auto [owned, enough, diamonds] : {std::tuple{104, true, 0}, {200, true, 0}, {100, false, 40}, {0, false, 1040}}) {
        DeliverWorld world;
        world.teamCapacity = 100;
        world.owned = owned;
        world.diamondsPerItem = 10;
        auto plan = planDeliver(&h1, &h2, only(true), world, tables);
        EXPECT_EQ(plan.total, 104);
        EXPECT_EQ(plan.isEnough, enough) << owned;
        EXPECT_EQ(plan.autoCost, diamonds) << owned;
    }
}

TEST(DeliverRules, OpenCareersFromTheSystemValue) {
    EXPECT_EQ(parseOpenCareers("[2,5]"), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(parseOpenCareers("[]"), (std::vector<int32_t>{0}));
    EXPECT_EQ(parseOpenCareers("[3]"), (std::vector<int32_t>{3}));
    EXPECT_EQ(parseOpenCareers("[1,x,99999999999]"), (std::vector<int32_t>{1, 0, INT32_MAX}));
}

}  // namespace
