// The rankings: the role's own row, made from its state, stands at its true place, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1302Node.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "net/Socket/rankCmd/SCMD1303Node.h"
#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1304Node.h"
#include "net/Socket/rankCmd/SCMD1305.h"
#include "net/Socket/rankCmd/SCMD1305Node.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/JSON.h"
#include "server/game/Rankings.h"
#include "server/game/SampleWorld.h"

namespace {

using server::game::RankedRole;
using server::game::Rankings;

// An id clear of the small ones the helpers and loops give to other rows (at most 120), so a row
// with this id can only be the role's.
constexpr int32_t ME = 400001;

// Rivals of 900, 600 and 300 points; with `mine`, a row of the data for the role itself.
Socket::rankCmd::SCMD1305 powerList(int32_t mine = 0) {
    // The list is cleared before it is filled, so the sizes and places checked later count only
    // the rows pushed here.
    Socket::rankCmd::SCMD1305 list;
    list.d_rankList.clear();
    int16_t rank = 1;
    for (auto [id, points] : std::vector<std::pair<int32_t, int32_t>>{{1, 900}, {ME, mine}, {2, 600}, {3, 300}}) {
        // Skipping before rank++ keeps the places without a gap: 1, 2, 3 for the rivals alone, or
        // 1 to 4 with the role's row second. That spot is in order only for points from 600 to
        // 900, as with the 800 used below.
        if (id == ME && mine == 0) continue;
        auto row = std::make_shared<Socket::rankCmd::SCMD1305Node>();
        row->a_rank = Socket::Int16(rank++);
        row->b_accountId = id;
        row->c_name = "rival";
        // This guild differs from the one the test hands to placePower, so a guild name carried
        // over from the data's row would show.
        row->d_guild_name = id == ME ? "观潮" : "";
        row->g_point = points;
        list.d_rankList.push_back(row);
    }
    // A place set beforehand whatever the rows are; the cases that expect 1, 3 or 4 pass only if
    // placePower writes its own.
    list.c_myRank = 2;
    return list;
}

// Gives the account ids in list order and checks on the way that each row's place is its index
// plus one. The check is an EXPECT because an ASSERT returns without a value, which does not
// compile in a function that returns a vector.
std::vector<int32_t> idsOf(const Socket::rankCmd::SCMD1305& list) {
    std::vector<int32_t> ids;
    for (size_t i = 0; i < list.d_rankList.size(); ++i) {
        EXPECT_EQ(list.d_rankList[i]->a_rank->value, int32_t(i) + 1) << "places counted from 1";
        ids.push_back(list.d_rankList[i]->b_accountId);
    }
    return ids;
}

}  // namespace

TEST(RankingsTest, TheRolesFightPointsPutItAfterEveryRowWithMore) {
    struct Case {
        const char* what;
        int32_t power;
        int32_t dataRow;  // the role's points in the data's list; 0: not in it
        std::vector<int32_t> order;
        int32_t place;
    };
    // The points passed in decide the place, not those in the data. With 700 only the rival of 900
    // is ahead, so the place is 2; with 600 the rival of 600 also stays ahead, so it is 3. In the
    // last case the data has the role second with 800, but its 42 points put it fourth, and the
    // order has its id once.
    for (const auto& c : {Case{"above all", 1000, 0, {ME, 1, 2, 3}, 1}, Case{"between", 700, 0, {1, ME, 2, 3}, 2},
                          Case{"a tie stays behind", 600, 0, {1, 2, ME, 3}, 3},
                          Case{"below all: after the list", 42, 0, {1, 2, 3, ME}, 4},
                          Case{"the data's row gives way", 42, 800, {1, 2, 3, ME}, 4}}) {
        auto list = powerList(c.dataRow);
        Rankings::placePower(list, {ME, "托尔文", 12, 3, "银橡林"}, c.power);
        EXPECT_EQ(idsOf(list), c.order) << c.what;
        EXPECT_EQ(list.c_myRank, c.place) << c.what;
        // Places count from 1 and the vector from 0, hence the minus one.
        const auto& own = *list.d_rankList[size_t(c.place - 1)];
        EXPECT_EQ(own.g_point, c.power) << c.what;
        EXPECT_EQ(*own.c_name, "托尔文") << c.what;
        EXPECT_EQ(own.e_lv->value, 12) << c.what;
        EXPECT_EQ(*own.d_guild_name, "银橡林") << c.what << ": the role's guild";
    }
}

TEST(RankingsTest, TheHeroRankingListsTheRolesBestHeroOrNothing) {
    Socket::rankCmd::SCMD1304 list;
    list.d_rankList.clear();
    for (auto [id, points] : std::vector<std::pair<int32_t, int32_t>>{{1, 5000}, {ME, 4000}, {2, 100}}) {
        auto row = std::make_shared<Socket::rankCmd::SCMD1304Node>();
        row->b_accountId = id;
        row->j_point = points;
        list.d_rankList.push_back(row);
    }
    Socket::yinglingCmd::SCMD1500 heroes;
    heroes.a_mercList.clear();
    Socket::yinglingCmd::SCMD1501 stats;
    stats.a_mercList.clear();
    // The first call works on a copy, because it drops the role's row of 4000 points and the
    // second call needs a list that still has it.
    auto noHero = list;
    Rankings::placeHero(noHero, {ME, "托尔文", 1, 3, ""}, heroes, stats);
    EXPECT_EQ(noHero.c_myRank, 0) << "no hero: no place";
    ASSERT_EQ(noHero.d_rankList.size(), 2u) << "and the data's row for the role is gone";
    // The row of 100 points was third and moves up to 2 once the role's row is out.
    EXPECT_EQ(noHero.d_rankList[1]->a_rank->value, 2);

    // The points expected are the sum of attack, defence and health: 50 + 40 + 300 = 390 for hero
    // 11 and 100 + 80 + 900 = 1080 for hero 12. Hero 13 would reach 15000 and lead the list, so
    // counting it would change both the place and the hero shown.
    for (auto [id, config, att, def, hp] : std::vector<std::tuple<uint32_t, int16_t, int32_t, int32_t, int32_t>>{
             {11, 3, 50, 40, 300}, {12, 7, 100, 80, 900}, {13, 9, 5000, 5000, 5000}}) {
        if (id != 13) {  // 13's stats belong to no hero of the role
            auto hero = std::make_shared<Socket::yinglingCmd::SCMD1500Info>();
            hero->a_mercId = id;
            hero->b_mercCfgId = Socket::Int16(config);
            // Gives levels 5 and 6, both unlike the owner's level of 1, so the two level fields of
            // the row can't be mixed up unnoticed.
            hero->c_lv = Socket::Int16(int16_t(id - 6));
            heroes.a_mercList.push_back(hero);
        }
        auto record = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
        record->a_mercId = id;
        record->b_mercCfgId = Socket::Int16(config);
        record->h_att = att;
        record->i_def = def;
        record->e_maxHp = hp;
        stats.a_mercList.push_back(record);
    }
    Rankings::placeHero(list, {ME, "托尔文", 1, 3, ""}, heroes, stats);
    // 1080 lies between the rivals' 5000 and 100, hence place 2. The size stays 3 because the new
    // row replaces the one of 4000. Both checks are ASSERTs since the lines below index into the
    // list.
    ASSERT_EQ(list.c_myRank, 2);
    ASSERT_EQ(list.d_rankList.size(), 3u);
    const auto& own = *list.d_rankList[1];
    EXPECT_EQ(own.b_accountId, ME);
    EXPECT_EQ(own.e_cfg->value, 7) << "the best hero";
    EXPECT_EQ(own.d_lv->value, 1) << "the owner's level";
    EXPECT_EQ(own.f_role_lv->value, 6) << "the hero's level";
    EXPECT_EQ(own.j_point, 1080);
    EXPECT_EQ(list.d_rankList[2]->a_rank->value, 3);
}

namespace {

// Players of levels 30, 20 (honour 500) and 20 (honour 100); with `mine`, the data's row
// for the role with its help counts and exploration.
Socket::rankCmd::SCMD1302 personList(bool mine) {
    Socket::rankCmd::SCMD1302 list;
    list.d_rankList.clear();
    // The role's row comes last, which lets the test reach it with back(). Its level of 40 matches
    // no case, so a place or level taken from the data instead of the role's state would fail. No
    // place is set on any row here; the ones checked later come from placePerson.
    for (auto [id, level, honour] : std::vector<std::tuple<int32_t, int8_t, int32_t>>{
             {1, 30, 900}, {2, 20, 500}, {3, 20, 100}, {ME, 40, 777}}) {
        if (id == ME && !mine) continue;
        auto row = std::make_shared<Socket::rankCmd::SCMD1302Node>();
        row->b_accountId = id;
        row->c_lev = Socket::Int8(level);
        row->h_honour = honour;
        row->i_explorationRate = id == ME ? 64 : 0;
        list.d_rankList.push_back(row);
    }
    return list;
}

}  // namespace

TEST(RankingsTest, ThePlayersRankingPutsTheRoleByLevelThenHonour) {
    struct Case {
        const char* what;
        int32_t level;
        bool dataRow;
        std::vector<int32_t> order;
    };
    // Without a row in the data the role has no honour: a tie of level stays behind.
    for (const auto& c : {Case{"the highest level", 31, false, {ME, 1, 2, 3}},
                          Case{"a tie of level, no honour", 20, false, {1, 2, 3, ME}},
                          Case{"its row's honour between two of its level", 20, true, {1, 2, ME, 3}},
                          Case{"the lowest level", 5, true, {1, 2, 3, ME}}}) {
        auto list = personList(c.dataRow);
        // 300 falls between the 500 and the 100 of the two players of level 20, so at level 20 the
        // role stands third. At level 5 the same honour doesn't help: level is compared first.
        if (c.dataRow) list.d_rankList.back()->h_honour = 300;
        Rankings::placePerson(list, {ME, "托尔文", c.level, 3, ""});
        std::vector<int32_t> order;
        for (size_t i = 0; i < list.d_rankList.size(); ++i) {
            EXPECT_EQ(list.d_rankList[i]->a_rank->value, int32_t(i) + 1) << c.what;
            order.push_back(list.d_rankList[i]->b_accountId);
        }
        EXPECT_EQ(order, c.order) << c.what;
        const auto at = size_t(std::find(order.begin(), order.end(), ME) - order.begin());
        EXPECT_EQ(list.c_myRank, int32_t(at) + 1) << c.what;
        const auto& own = *list.d_rankList[at];
        EXPECT_EQ(own.c_lev->value, c.level) << c.what << ": the level of its state";
        EXPECT_EQ(own.e_name.value_or(""), "托尔文") << c.what;
        // 64 appears only in the role's row of the data, so finding it shows that placePerson
        // keeps that row's other fields while it replaces the level; without such a row the value
        // is 0.
        EXPECT_EQ(own.i_explorationRate, c.dataRow ? 64 : 0) << c.what << ": the rest of its row in the data";
    }
}

TEST(RankingsTest, AListKeepsItsTopRowsAndTheAskersOwn) {
    // Three askers: one beyond the cut, whose row is kept as an extra last one; one within it, who
    // adds nothing; and one with place 0, who has no row at all. The first case needs MAX_ROWS to
    // be below 110.
    for (auto [mine, rows, last] : std::vector<std::tuple<int32_t, size_t, int32_t>>{
             {110, Rankings::MAX_ROWS + 1, 110}, {5, Rankings::MAX_ROWS, int32_t(Rankings::MAX_ROWS)}, {0, Rankings::MAX_ROWS, int32_t(Rankings::MAX_ROWS)}}) {
        Socket::rankCmd::SCMD1305 list;
        list.d_rankList.clear();
        for (int32_t place = 1; place <= 120; ++place) {
            auto row = std::make_shared<Socket::rankCmd::SCMD1305Node>();
            row->a_rank = Socket::Int16(int16_t(place));
            // With mine at 0 no place matches, so the list holds no row of the role.
            row->b_accountId = place == mine ? ME : place;
            list.d_rankList.push_back(row);
        }
        list.c_myRank = mine;
        Rankings::keepTop(list);
        ASSERT_EQ(list.d_rankList.size(), rows) << "own place " << mine;
        // The extra row keeps its true place of 110 and isn't renumbered to follow the top rows.
        EXPECT_EQ(list.d_rankList.back()->a_rank->value, last) << "own place " << mine;
        EXPECT_EQ(list.d_rankList.back()->b_accountId == ME, mine > int32_t(Rankings::MAX_ROWS)) << "own place " << mine;
    }
}

TEST(RankingsTest, EachGuildCountsItsPlayersAndHonourAndALocalGuildStandsWithItsOwnRecord) {
    server::game::HeroTables tables;
    // The players' line-ups below name hero 101, so the tables hold a growth row under that
    // number.
    tables.growth[101] = {1, 60, 50, 420, 6, 5, 40};
    // Builds one player as JSON text. The guild name goes in unescaped, so it must contain no
    // quotes or backslashes.
    auto player = [](int id, const char* guild, int honour) {
        return "{\"id\": " + std::to_string(id) + ", \"name\": \"p" + std::to_string(id) + "\", \"level\": 5, \"guild\": \"" +
               guild + "\", \"head\": 1, \"honour\": " + std::to_string(honour) +
               ", \"lineUp\": [{\"hero\": 101, \"level\": 1}]}";
    };
    // By guild this makes 2 players with 500 + 300 = 800 honour and 1 player with 1000. The fourth
    // has no guild, and its 9000 must not turn up in any row.
    const std::string roster = player(1, "北门", 500) + "," + player(2, "北门", 300) + "," + player(3, "观潮", 1000) +
                               "," + player(4, "", 9000);
    // The data's rows: figures of their own, one guild with no player.
    auto data = [] {
        Socket::rankCmd::SCMD1303 ranking;
        ranking.d_rankList.clear();
        for (auto [id, name, members, honour] : std::vector<std::tuple<int, const char*, int, int>>{
                 {18, "北门", 24, 88000}, {44, "观潮", 22, 70000}, {63, "芦苇沼", 9, 43000}}) {
            auto row = std::make_shared<Socket::rankCmd::SCMD1303Node>();
            row->b_guildId = Socket::Int16(int16_t(id));
            row->c_guildName = name;
            row->d_guildMemberNum = Socket::Int8(int8_t(members));
            row->d_totalguildMemberNum = Socket::Int8(30);
            row->f_totalHonour = honour;
            row->g_guildIcon = Socket::Int8(1);
            ranking.d_rankList.push_back(row);
        }
        return ranking;
    };
    // The role's guild, founded here (not in the data).
    const std::vector<server::game::GuildStanding> local{{900, "橡木厅", 4, 700, 3, 30}};
    struct Case {
        const char* what;
        std::string world;
        std::vector<server::game::GuildStanding> local;
        std::vector<std::tuple<std::string, int, int>> rows;  // name, members, honour, in order
    };
    // With players in the world, the data's figures give way to the counted ones, and a guild
    // without players drops to 0 and 0. A local record takes precedence over the count: 2 members
    // and 1200 honour instead of 1 and 1000, still in a single row. Without players the data's
    // figures stay, and the local guild's 700 puts it last.
    for (const auto& c : std::vector<Case>{
             {"the world's players", roster, local,
              {{"观潮", 1, 1000}, {"北门", 2, 800}, {"橡木厅", 3, 700}, {"芦苇沼", 0, 0}}},
             {"a role's record of a listed guild", roster, {{44, "观潮", 3, 1200, 2, 30}},
              {{"观潮", 2, 1200}, {"北门", 2, 800}, {"芦苇沼", 0, 0}}},
             {"a world without players", "", local,
              {{"北门", 24, 88000}, {"观潮", 22, 70000}, {"芦苇沼", 9, 43000}, {"橡木厅", 3, 700}}},
         }) {
        // An empty roster text gives an empty players array, which is still valid JSON.
        auto world = server::game::SampleWorld::read(runtime::JSON::parse(R"({"players": [)" + c.world + "]}"), tables);
        auto ranking = data();
        Rankings::fillGuilds(ranking, world, c.local);
        std::vector<std::tuple<std::string, int, int>> rows;
        for (size_t i = 0; i < ranking.d_rankList.size(); ++i) {
            const auto& row = *ranking.d_rankList[i];
            EXPECT_EQ(row.a_rank->value, int(i) + 1) << c.what;
            rows.emplace_back(row.c_guildName.value_or(""), row.d_guildMemberNum->value, row.f_totalHonour);
        }
        EXPECT_EQ(rows, c.rows) << c.what;
        // Runs after fillGuilds, since the place is looked up by guild name in the finished order.
        // The expected value is the index in the case's rows plus one: 3, 1 and 4 for the three
        // cases.
        Rankings::placeGuild(ranking, c.local[0].name);
        EXPECT_EQ(ranking.c_myRank, int(std::find_if(c.rows.begin(), c.rows.end(), [&](const auto& r) {
                                           return std::get<0>(r) == c.local[0].name;
                                       }) - c.rows.begin()) + 1)
            << c.what;
    }
}
