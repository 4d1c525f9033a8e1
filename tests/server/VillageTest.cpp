// The local server's village prices and works over small tables: the speed-up
// price as the client computes it, a work that ends while nobody asks, the
// squads of a VIP level, the refusals of the page's rules, the running bonus and
// the crews of the role's own heroes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/Socket/villageCmd/CCMD5001.h"
#include "net/Socket/villageCmd/CCMD5022.h"
#include "net/Socket/villageCmd/CCMD5031.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "net/Socket/villageCmd/SCMD5030.h"
#include "server/game/Village.h"

namespace {

using server::game::Village;

TEST(VillageTest, ASpeedUpCostsWhatTheClientShows) {
    // Up to 10 minutes: 2 and 1 a minute; up to 60: 10 and 1 a minute beyond 10.
    const std::vector<Village::Price> prices = {{10, 2, 1}, {60, 10, 1}};
    struct Case {
        int64_t seconds;
        int32_t cost;
    };
    for (const Case& c : std::vector<Case>{{89, 3},       // 1.48 minutes are 1
                                           {90, 4},       // 1.5 goes up to 2
                                           {-30, 2},      // -0.5 goes up to 0
                                           {-90, 1},      // -1.5 goes up to -1
                                           {600, 12},     // equal to a row's minutes: that row
                                           {630, 11},     // 11 minutes: the next row, 10 + 1
                                           {3600, 60},    // its end
                                           {3631, 0}}) {  // past every row: nothing
        EXPECT_EQ(Village::Tables::speedCost(prices, c.seconds), c.cost) << c.seconds;
    }
}

std::shared_ptr<Socket::villageCmd::SCMD5020Info> standing(int32_t id, int32_t cfg, int32_t pos) {
    auto b = std::make_shared<Socket::villageCmd::SCMD5020Info>();
    b->a_id = id;
    b->b_cfg = Socket::Int16(static_cast<int16_t>(cfg));
    b->c_pos = Socket::Int8(static_cast<int8_t>(pos));
    b->d_state = Socket::Int8(1);
    return b;
}

TEST(VillageTest, TheSquadsFollowTheVipPrivilegeOfTheRolesLevel) {
    // Extra squads by VIP level, as the VIP table's village privilege gives them.
    const std::vector<int32_t> extra = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3};
    struct Case {
        int32_t vip, limit, nextVip, nextLimit;
    };
    for (const Case& c : std::vector<Case>{{0, 2, 4, 3},
                                           {3, 2, 4, 3},    // not the level it already has
                                           {4, 3, 8, 4},
                                           {11, 4, 12, 5},
                                           {12, 5, 0, 0},   // the top: no next squad
                                           {40, 2, 0, 0}})  // a level the table lacks: the village's own
    {
        const auto squads = Village::squadsAt(extra, c.vip);
        EXPECT_EQ(squads.limit, c.limit) << c.vip;
        EXPECT_EQ(squads.nextVip, c.nextVip) << c.vip;
        EXPECT_EQ(squads.nextLimit, c.nextLimit) << c.vip;
    }
}

TEST(VillageTest, AKindAtItsLimitAndATownHallShortOfProsperityAreRefused) {
    Village::Tables tables;
    tables.buildings[1] = {.type = 1, .level = 1, .next = 2, .maxNum = 1, .pros = 10};
    tables.buildings[2] = {.type = 1, .level = 2, .next = 0, .needWood = 100, .maxNum = 1, .pros = 20, .prosNeed = 30};
    tables.buildings[31] = {.type = 3, .level = 1, .next = 0, .needWood = 10, .maxNum = 1, .pros = 5};
    auto start = std::make_shared<Socket::villageCmd::SCMD5020>();
    start->a_list = {standing(1, 1, 5), standing(2, 31, 1)};
    Village village(start.get(), nullptr, nullptr, tables, {.squads = 3});
    Village::Wallet wallet{.wood = 1000};
    std::string note;
    auto build = std::make_shared<Socket::villageCmd::CCMD5022>();
    build->a_pos = Socket::Int8(2);
    build->b_id = Socket::Int16(31);
    village.startBuild(*build, 1000, wallet, note);
    EXPECT_NE(note.find("the kind's limit"), std::string::npos) << note;
    // Prosperity 15 of the 30 the next level needs.
    village.upgrade(1, 1000, wallet, note);
    EXPECT_NE(note.find("prosperity"), std::string::npos) << note;
    EXPECT_EQ(wallet.wood, 1000) << "a refusal costs nothing";
}

TEST(VillageTest, AWeakerToolDoesNotReplaceAStrongerRunningBonus) {
    Village::Tables tables;
    tables.tools[71] = {.type = Village::BONUS_TOOL, .rate = 10, .minutes = 60};
    tables.tools[72] = {.type = Village::BONUS_TOOL, .rate = 30, .minutes = 30};
    auto running = std::make_shared<Socket::villageCmd::SCMD5030>();
    running->a_add_time = 2000;
    running->b_add_rate = Socket::Int16(20);
    Village village(nullptr, nullptr, running.get(), tables, {});
    Village::Wallet wallet{.tools = {{71, 1}, {72, 1}}};
    std::string note;
    auto use = [&](int32_t tool, uint32_t now) {
        auto request = std::make_shared<Socket::villageCmd::CCMD5031>();
        request->a_id = tool;
        wallet.used = 0;
        return village.useTool(*request, now, wallet, note);
    };
    use(71, 1000);
    EXPECT_NE(note.find("below the running"), std::string::npos) << note;
    EXPECT_EQ(wallet.used, 0) << "the weaker tool is kept";
    // Once the bonus has ended, or for a stronger one, the tool takes over.
    use(71, 2000);
    EXPECT_EQ(wallet.used, 71) << note;
    use(72, 2100);
    EXPECT_EQ(wallet.used, 72) << note;
    use(71, 2200);
    EXPECT_NE(note.find("below the running 30%"), std::string::npos) << note;
}

TEST(VillageTest, CrewsAreOfTheRolesOwnHeroes) {
    auto mines = std::make_shared<Socket::villageCmd::SCMD5000>();
    mines->a_dun_list.clear();
    auto mine = [&](int32_t id, std::vector<int32_t> heroes) {
        auto m = std::make_shared<Socket::villageCmd::SCMD5000Info>();
        m->a_id = Socket::Int16(static_cast<int16_t>(id));
        m->e_roles.clear();
        for (int32_t h : heroes) {
            auto r = std::make_shared<Socket::villageCmd::SCMD5000Role>();
            r->a_id = Socket::Int16(static_cast<int16_t>(h));
            m->e_roles.push_back(r);
        }
        mines->a_dun_list.push_back(m);
    };
    // Hero 101 is not the role's; hero 2 is on two crews.
    mine(1, {1, 101, 2});
    mine(2, {2, 3, 4, 5, 6});
    Village village(nullptr, mines.get(), nullptr, Village::Tables{}, {.miners = 7});
    const std::set<int32_t> owned = {1, 2, 3, 4, 5, 6, 7, 8};
    village.keepCrews(owned);
    std::string note;
    auto add = [&](int32_t dun, int32_t hero) {
        auto request = std::make_shared<Socket::villageCmd::CCMD5001>();
        request->a_dun = Socket::Int16(static_cast<int16_t>(dun));
        request->b_id = Socket::Int16(static_cast<int16_t>(hero));
        village.addMiner(*request, owned, note);
        return note;
    };
    struct Case {
        int32_t dun, hero;
        const char* outcome;
    };
    for (const Case& c : std::vector<Case>{{1, 101, "not the role's hero"},
                                           {2, 1, "out already"},
                                           {2, 7, "crew +7"},
                                           {2, 8, "the crew is full"},
                                           {1, 8, "the most heroes out"}}) {  // 1, 2 and 3 to 7: seven out
        const std::string outcome = add(c.dun, c.hero);
        EXPECT_NE(outcome.find(c.outcome), std::string::npos) << c.dun << "/" << c.hero << ": " << outcome;
    }
}

TEST(VillageTest, AWorkStandsAtItsEndAndAnUpgradeReachesItsNextLevel) {
    Village::Tables tables;
    tables.buildings[1] = {.type = 1, .level = 1, .next = 0, .maxNum = 1};
    tables.buildings[4] = {.type = 4, .level = 1, .next = 5, .needWood = 100, .buildSeconds = 60, .maxNum = 2};
    tables.buildings[5] = {.type = 4, .level = 2, .next = 0, .needWood = 300, .buildSeconds = 120, .maxNum = 2};
    auto start = std::make_shared<Socket::villageCmd::SCMD5020>();
    start->a_list.clear();
    auto hall = std::make_shared<Socket::villageCmd::SCMD5020Info>();
    hall->a_id = 1;
    hall->b_cfg = Socket::Int16(1);
    hall->c_pos = Socket::Int8(5);
    hall->d_state = Socket::Int8(1);
    start->a_list.push_back(hall);
    // Wood at 10% less, one squad.
    Village village(start.get(), nullptr, nullptr, tables, {.woodRate = 10, .squads = 1});
    Village::Wallet wallet{.wood = 1000};
    std::string note;
    auto build = std::make_shared<Socket::villageCmd::CCMD5022>();
    build->a_pos = Socket::Int8(1);
    build->b_id = Socket::Int16(4);
    ASSERT_EQ(village.startBuild(*build, 1000, wallet, note).size(), 1u) << note;
    EXPECT_EQ(wallet.wood, 1000 - 90);
    // The squad is out until the work ends.
    build->a_pos = Socket::Int8(2);
    village.startBuild(*build, 1030, wallet, note);
    EXPECT_NE(note.find("no squad free"), std::string::npos) << note;
    village.upgrade(2, 1030, wallet, note);
    EXPECT_NE(note.find("busy"), std::string::npos) << note;
    // At its end the building stands and can go up a level, which it reaches at the upgrade's end.
    ASSERT_EQ(village.upgrade(2, 1060, wallet, note).size(), 1u);
    EXPECT_NE(note.find("upgrading to 5 for 270 wood"), std::string::npos) << note;
    EXPECT_EQ(wallet.wood, 1000 - 90 - 270);
    village.buildings(1180);
    village.upgrade(2, 1180, wallet, note);
    EXPECT_NE(note.find("the top"), std::string::npos) << note;
    EXPECT_EQ(wallet.wood, 1000 - 90 - 270) << "a refusal costs nothing";
}

}  // namespace
