// The local server's village prices and works over small tables: the speed-up
// price as the client computes it, and a work that ends while nobody asks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/Socket/villageCmd/CCMD5022.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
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
