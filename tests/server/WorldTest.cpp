// The sample world's other players: one roster, read and checked at the start,
// and one figure for each of them (and for the role) on every screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "net/Socket/chongbangCmd/CCMD4600.h"
#include "net/Socket/chongbangCmd/SCMD4600.h"
#include "net/Socket/chongbangCmd/SCMD4602.h"
#include "net/Socket/guildCmd/CCMD1120.h"
#include "net/Socket/guildCmd/CCMD1134.h"
#include "net/Socket/guildCmd/CCMD1135.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1120.h"
#include "net/Socket/guildCmd/SCMD1120Info.h"
#include "net/Socket/guildCmd/SCMD1134.h"
#include "net/Socket/guildCmd/SCMD1135.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/SCMD102.h"
#include "net/Socket/rankCmd/CCMD1301.h"
#include "net/Socket/rankCmd/CCMD1306.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1302Node.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "net/Socket/rankCmd/SCMD1303Node.h"
#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1304Node.h"
#include "net/Socket/rankCmd/SCMD1305.h"
#include "net/Socket/rankCmd/SCMD1305Node.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/title/SCMD4800Info.h"
#include "net/Socket/title/SCMD4803.h"
#include "net/Socket/title/SCMD4803Info.h"
#include "net/Socket/yinglingCmd/CCMD1515.h"
#include "net/Socket/yinglingCmd/CCMD1522.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1522.h"
#include "net/Socket/yinglingCmd/SCMD1540.h"
#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "server/game/GameData.h"
#include "server/game/GameServer.h"
#include "server/game/SampleWorld.h"
#include "tests/support/GameClient.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TempDir.h"

namespace {

using server::game::GameData;
using server::game::HeroTables;
using server::game::SampleWorld;

// Root of the data the server loads, with the game folder and the hero tables below it. Tests read
// it in place; the one that needs a broken roster writes to a temporary copy.
const std::string kData = VELMORA_SERVER_DATA;

// Definition 101 grows from 60/50/420 at level 1 by 6/5/40 a level; 102 has no stats.
HeroTables someTables() {
    HeroTables tables;
    tables.growth[101] = {1, 60, 50, 420, 6, 5, 40};
    return tables;
}

// Takes the bare player entries, separated by commas, and puts the enclosing object and list
// around them. Heroes are resolved against someTables(), so a line-up is accepted only if it uses
// definition 101.
SampleWorld worldOf(const std::string& players) {
    return SampleWorld::read(runtime::JSON::parse(R"({"players": [)" + players + "]}"), someTables());
}

// A valid entry at the edge of the level rule: the first hero's level 12 equals the player's own,
// the highest a hero may have. One definition may stand in a line-up twice.
const std::string kMara =
    R"({"id": 7, "name": "玛拉", "level": 12, "guild": "灰烬之路", "head": 1, "honour": 300,
        "lineUp": [{"hero": 101, "level": 12}, {"hero": 101, "level": 1}]})";

// Growth counts from level 1, so level 12 adds eleven steps: attack 60 + 11 × 6 = 126, defence 50
// + 11 × 5 = 105, health 420 + 11 × 40 = 860, together 1091. The level 1 hero adds its bare 530,
// which makes the player's power 1621.
TEST(WorldTest, APlayersPowerFollowsItsLineUpByTheRolesRule) {
    const SampleWorld world = worldOf(kMara);
    const auto* mara = world.find(7);
    ASSERT_TRUE(mara);
    // Both look-ups must give the same address: they lead to one stored record, not to two equal
    // ones.
    EXPECT_EQ(world.named("玛拉"), mara);
    EXPECT_EQ(mara->guild, "灰烬之路");
    // Level 12: 126 + 105 + 860; level 1: 60 + 50 + 420; as the role's heroes 1 and 2 make its 2010.
    EXPECT_EQ(mara->power, 1091 + 530);
    EXPECT_EQ(mara->best().level, 12);
    EXPECT_EQ(mara->best().stats.att, 126);
}

// Each case spoils one thing in an otherwise valid roster, so the error can only come from the
// field it names. The path counts entries from 0, as in players[0].lineUp[0].level.
TEST(WorldTest, ABadRosterNamesTheFieldThatIsWrong) {
    // A valid entry placed between the two players that share id 7. With it the repeated id stands
    // at index 2, which shows that the error names the later of the two and that they need not be
    // neighbours.
    const std::string other = R"({"id": 8, "name": "托宾", "level": 5, "guild": "", "head": 2, "honour": 0,
                                  "lineUp": [{"hero": 101, "level": 5}]})";
    struct Case {
        std::string players;
        std::string named;
    };
    for (const auto& c : std::vector<Case>{
             {R"({"id": 8, "level": 5, "guild": "", "head": 2, "honour": 0, "lineUp": [{"hero": 101, "level": 1}]})",
              "players[0].name needs a text"},
             {R"({"id": 0, "name": "托宾", "level": 5, "guild": "", "head": 2, "honour": 0, "lineUp": [{"hero": 101, "level": 1}]})",
              "players[0].id needs a whole number"},
             {R"({"id": 8, "name": "托宾", "level": 5, "head": 2, "honour": 0, "lineUp": [{"hero": 101, "level": 1}]})",
              "players[0].guild needs a text"},
             {R"({"id": 8, "name": "托宾", "level": 5, "guild": "", "head": 2, "honour": 0, "lineUp": []})",
              "players[0].lineUp needs 1 to 5 heroes"},
             {R"({"id": 8, "name": "托宾", "level": 5, "guild": "", "head": 2, "honour": 0, "lineUp": [{"hero": 101, "level": 6}]})",
              "players[0].lineUp[0].level needs a whole number from 1 to 5"},
             {R"({"id": 8, "name": "托宾", "level": 5, "guild": "", "head": 2, "honour": 0, "lineUp": [{"hero": 102, "level": 1}]})",
              "players[0].lineUp[0].hero 102 has no stats"},
             {kMara + "," + other + "," + R"({"id": 7, "name": "伊沃", "level": 5, "guild": "", "head": 2, "honour": 0, "lineUp": [{"hero": 101, "level": 1}]})",
              "players[2].id 7 is given twice"},
             {kMara + "," + R"({"id": 9, "name": "玛拉", "level": 5, "guild": "", "head": 2, "honour": 0, "lineUp": [{"hero": 101, "level": 1}]})",
              "players[1].name 玛拉 is given twice"},
         }) {
        // The roster is read only for its exception, and returning normally is the failure. The
        // expected text is searched for within the message, so wording around the field path may
        // change without breaking the cases.
        try {
            worldOf(c.players);
            ADD_FAILURE() << "accepted: " << c.players;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// Runs the same level rule through the whole load from disk, where the message must also tell
// which file holds the bad field.
TEST(WorldTest, ABadRosterFileStopsTheStartNamingTheFileAndField) {
    testsupport::TempDir dir;
    namespace fs = std::filesystem;
    fs::copy(kData + "/game", dir.path() + "/game", fs::copy_options::recursive);
    // The hero tables are copied one by one to the same relative paths. Their folders are made
    // first because copy_file does not create missing directories.
    for (const char* table : {HeroTables::DEFINITION_TABLE, HeroTables::GROWTH_TABLE}) {
        fs::create_directories(fs::path(dir.path() + "/" + table).parent_path());
        fs::copy_file(kData + "/" + table, dir.path() + "/" + table);
    }
    // Loading the untouched copy first proves that it is complete, so the failure expected below
    // comes from the new world.json and not from a file left out of the copy.
    EXPECT_GT(GameData::load(dir.path()).world.players().size(), 30u) << "the sample world's roster";
    // Replaces the whole roster with one player of level 5 whose hero has level 9; everything else
    // in the entry is valid.
    dir.write("game/world.json", R"({"players": [{"id": 8, "name": "托宾", "level": 5, "guild": "", "head": 2,
        "honour": 0, "lineUp": [{"hero": 101, "level": 9}]}]})");
    try {
        GameData::load(dir.path());
        ADD_FAILURE() << "a hero above its player's level was accepted";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("world.json: players[0].lineUp[0].level"), std::string::npos) << what;
    }
}

// The sample server with its roster, or with `world` (a players list) in its place.
class WorldServerTest : public ::testing::Test {
protected:
    // The event loop is shared by the whole process, so it is emptied before a test uses it. The
    // handler that was set before is kept, as tracing is silenced only for the length of the test.
    void SetUp() override {
        runtime::EventLoop::instance().reset();
        mTrace = runtime::setTraceHandler([](const std::string&) {});
    }
    // Clients are dropped before the server they talk to. Work still queued then runs before the
    // loop is reset for the next test, and the trace handler goes back last, so that traces from
    // the shutdown stay silent too.
    void TearDown() override {
        clients.clear();
        server.reset();
        runtime::EventLoop::instance().runPending();
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(mTrace);
    }
    // A roster given here is resolved against the hero tables just loaded from the data, not
    // against someTables(), so its heroes get the server's own stats.
    void start(const std::string& world = "") {
        GameData data = GameData::load(kData);
        if (!world.empty())
            data.world = SampleWorld::read(runtime::JSON::parse(R"({"players": [)" + world + "]}"), data.heroTables);
        // The copy must be taken before data is moved into the server. It holds the roster being
        // served, whether loaded or given, and tests compare answers with it.
        players = data.world;
        server = std::make_unique<server::game::GameServer>(std::move(data));
        // A fixed time of day keeps answers that depend on the date the same on every run.
        server->setWallClock([] { return 1500000000u; });
        // Port 0 lets the system pick a free port, so runs side by side do not collide; join()
        // asks the server which one it got.
        server->start(0);
    }
    // Connects, logs in and enters the world, and returns null as soon as a step fails, so callers
    // must check the result. The fixture owns the client. newRole is the name for a role to be
    // created; the sample account leaves it empty.
    testsupport::GameClient* join(const std::string& account, const std::string& token,
                                  const std::string& newRole = "") {
        auto client = std::make_unique<testsupport::GameClient>();
        client->socket->connect("127.0.0.1", server->port());
        // Remembering the count tells this client's session from those already open: with one
        // client inside, the wait ends only at two. Both ends must be ready before the login is
        // sent.
        const size_t before = server->openSessions();
        if (!testsupport::runLoopUntil([&] { return client->socket->connected() && server->openSessions() > before; }))
            return nullptr;
        auto login = std::make_shared<Socket::loginCmd::CCMD100>();
        login->a_Account = account;
        login->b_serverId = Socket::Int16(1);
        login->d_SinKey = token;
        login->e_ReConnect = Socket::Int8(0);
        login->f_uid = "uid-" + account;
        if (!client->ask(100, login, 100) || !client->enter(newRole)) return nullptr;
        clients.push_back(std::move(client));
        // The pointer stays good when more clients join, because the vector may move its
        // unique_ptrs but not the clients they own. It ends with TearDown.
        return clients.back().get();
    }
    testsupport::GameClient* sample() { return join("player100001", "local-token-100001"); }
    template <class T>
    static std::shared_ptr<T> ranking(testsupport::GameClient& client) {
        // A ranking is answered under the number it was asked with, so T::CMD serves as both the
        // request and the reply to wait for. The place in the answer is the asker's own, so the
        // same ranking differs between clients.
        return client.ask<T>(T::CMD, Socket::MessageBody::Int16(0), T::CMD);
    }
    // Gives -1 when no answer came, so that silence is not mistaken for a power of 0.
    static int32_t powerOf(testsupport::GameClient& client) {
        auto told = client.ask<Socket::yinglingCmd::SCMD1522>(1522, std::make_shared<Socket::yinglingCmd::CCMD1522>(),
                                                              1522);
        return told ? told->point : -1;
    }

    // Members are destroyed in reverse order, so the manual clock, declared first, outlasts the
    // server and the clients that run under it. Keep it above them.
    runtime::ScopedManualClock clock;
    runtime::TraceHandler mTrace;
    SampleWorld players;
    std::unique_ptr<server::game::GameServer> server;
    std::vector<std::unique_ptr<testsupport::GameClient>> clients;
};

constexpr int32_t SAMPLE_ROLE = 100001;

// The role's rows of a ranking, and whether the one c_myRank names is it.
template <class Ranking>
size_t ownRows(const Ranking& list, int32_t userId, bool& placed) {
    size_t rows = 0;
    // Counts every match instead of stopping at the first, so a role listed twice gives 2 and
    // fails the callers' check for exactly one row.
    for (const auto& row : list.d_rankList) rows += row->b_accountId == userId;
    // Places count from 1 while rows count from 0, so place 3 is element 2. The range is tested
    // before the element is read: place 0, or one beyond the list, gives false instead of reading
    // outside it.
    placed = list.c_myRank >= 1 && size_t(list.c_myRank) <= list.d_rankList.size() &&
             list.d_rankList[size_t(list.c_myRank - 1)]->b_accountId == userId;
    return rows;
}

TEST_F(WorldServerTest, HomePowerIsTheOwnRankingRowAndTheLookUpAndFollowsALineUpChange) {
    start();
    auto* player = sample();
    auto* other = join("stranger1", "any-token", "Brenna");
    ASSERT_TRUE(player && other);
    // Compares the role's power from three sources: its own figure, its ranking row and another
    // player's look-up. An ASSERT in here leaves only this lambda, so the test itself goes on
    // after a failed check.
    auto check = [&](const char* when) {
        const int32_t home = powerOf(*player);
        auto list = ranking<Socket::rankCmd::SCMD1305>(*player);
        ASSERT_TRUE(list) << when;
        bool placed = false;
        ASSERT_EQ(ownRows(*list, SAMPLE_ROLE, placed), 1u) << when;
        ASSERT_TRUE(placed) << when;
        // Indexing by the told place is in range because placed was asserted just before.
        EXPECT_EQ(list->d_rankList[size_t(list->c_myRank - 1)]->g_point, home) << when;
        // Writing i + 1 < size() rather than i < size() - 1 matters for an empty list, where the
        // unsigned subtraction would wrap to a huge number. Equal powers may stand next to each
        // other in either order.
        for (size_t i = 0; i + 1 < list->d_rankList.size(); ++i)
            EXPECT_GE(list->d_rankList[i]->g_point, list->d_rankList[i + 1]->g_point) << when << " row " << i;
        auto seen = other->ask<Socket::yinglingCmd::SCMD1540>(1540, Socket::MessageBody(SAMPLE_ROLE), 1540);
        ASSERT_TRUE(seen) << when;
        EXPECT_EQ(seen->c_point, home) << when << ": another player's look-up";
    };
    check("at the start");
    const int32_t before = powerOf(*player);
    // Hero 3 (153, 136, 985) joins the main team.
    auto joining = std::make_shared<Socket::yinglingCmd::CCMD1515>();
    joining->a_mercId = 3;
    joining->b_state = Socket::Int8(1);
    // The reply to wait for is 1500, not the number of the request.
    player->ask(1515, joining, 1500);
    // Power is the plain sum of attack, defence and health over the team, so the hero adds 153 +
    // 136 + 985 = 1274 to whatever the role had.
    EXPECT_EQ(powerOf(*player), before + 153 + 136 + 985);
    check("after the line-up change");
}

TEST_F(WorldServerTest, EachRankingListsTheRoleOnceAtThePlaceItTells) {
    start();
    auto* player = sample();
    auto* newcomer = join("stranger1", "any-token", "Brenna");
    ASSERT_TRUE(player && newcomer);
    // The server chooses a new role's id, so it is read from the message received on entering.
    const int32_t newId = newcomer->lastOf<Socket::loginCmd::SCMD102>(102)->b_accountId->value;
    // Both roles are online during both rounds, so each asks lists that hold the other one as
    // well.
    for (auto [client, id, what] : std::vector<std::tuple<testsupport::GameClient*, int32_t, const char*>>{
             {player, SAMPLE_ROLE, "the sample role"}, {newcomer, newId, "a new role"}}) {
        bool placed = false;
        auto persons = ranking<Socket::rankCmd::SCMD1302>(*client);
        ASSERT_TRUE(persons) << what;
        EXPECT_EQ(ownRows(*persons, id, placed), 1u) << what << ": players";
        EXPECT_TRUE(placed) << what << ": players";
        auto heroes = ranking<Socket::rankCmd::SCMD1304>(*client);
        ASSERT_TRUE(heroes) << what;
        EXPECT_EQ(ownRows(*heroes, id, placed), 1u) << what << ": heroes";
        EXPECT_TRUE(placed) << what << ": heroes";
        auto power = ranking<Socket::rankCmd::SCMD1305>(*client);
        ASSERT_TRUE(power) << what;
        EXPECT_EQ(ownRows(*power, id, placed), 1u) << what << ": fight points";
        EXPECT_TRUE(placed) << what << ": fight points";
        // The ranking by fight points leaves nobody out: every roster player has a row, and the
        // two roles that joined add one each.
        EXPECT_EQ(power->d_rankList.size(), players.players().size() + 2) << what << ": the world and both roles";
    }
    // The guild ranking tells the place of the asker's guild: 银橡林 is first; a new role has none.
    auto guilds = ranking<Socket::rankCmd::SCMD1303>(*player);
    ASSERT_TRUE(guilds);
    EXPECT_EQ(guilds->c_myRank, 1);
    auto none = ranking<Socket::rankCmd::SCMD1303>(*newcomer);
    ASSERT_TRUE(none);
    // Places start at 1, so 0 stands for having none.
    EXPECT_EQ(none->c_myRank, 0);
}

TEST_F(WorldServerTest, AGuildHasTheSameFiguresOnEveryAnswerNamingIt) {
    namespace guild = Socket::guildCmd;
    start();
    auto* player = sample();
    auto* newcomer = join("stranger1", "any-token", "Brenna");
    ASSERT_TRUE(player && newcomer);
    auto membersOf = [](testsupport::GameClient& client, int32_t id) {
        auto m = std::make_shared<Socket::rankCmd::CCMD1301>();
        m->a_guildId = Socket::Int16(id);
        m->b_page = Socket::Int16(0);
        return client.ask<Socket::rankCmd::SCMD1301>(1301, m, 1301);
    };
    // The row returned belongs to the ranking passed in, so that answer must be kept alive while
    // the row is used. Null means that the guild is not ranked.
    auto rowOf = [](const Socket::rankCmd::SCMD1303& ranking, int32_t id) -> const Socket::rankCmd::SCMD1303Node* {
        for (const auto& row : ranking.d_rankList)
            if (row->b_guildId->value == id) return row.get();
        return nullptr;
    };
    // The role's guild in the ranking is its record and its member list; once, at the place both tell.
    auto ownGuild = [&](testsupport::GameClient& client, const std::string& when) {
        auto info = client.ask<guild::SCMD1110>(1110, Socket::MessageBody::Int8(0), 1110);
        auto ranked = ranking<Socket::rankCmd::SCMD1303>(client);
        ASSERT_TRUE(info && ranked) << when;
        auto members = membersOf(client, info->a_guildId->value);
        ASSERT_TRUE(members) << when;
        size_t named = 0;
        // Rows are counted by name rather than by id, so a guild that appeared a second time under
        // another id would be noticed.
        for (const auto& row : ranked->d_rankList) named += row->c_guildName.value_or("") == *info->d1_guildName;
        EXPECT_EQ(named, 1u) << when;
        const auto* row = rowOf(*ranked, info->a_guildId->value);
        ASSERT_TRUE(row) << when;
        EXPECT_EQ(row->a_rank->value, ranked->c_myRank) << when;
        EXPECT_EQ(row->a_rank->value, info->h_rank->value) << when;
        EXPECT_EQ(size_t(row->d_guildMemberNum->value), members->d_rankList.size()) << when;
        EXPECT_EQ(row->d_guildMemberNum->value, info->i_member->value) << when;
        EXPECT_EQ(uint32_t(row->f_totalHonour), info->f_honour) << when;
        EXPECT_EQ(row->g_guildIcon->value, info->e_icon->value) << when;
    };
    ownGuild(*player, "the sample guild");
    auto before = ranking<Socket::rankCmd::SCMD1303>(*newcomer);
    ASSERT_TRUE(before);
    // Checked first because the next line reads through the pointer.
    ASSERT_TRUE(rowOf(*before, 7));
    EXPECT_EQ(rowOf(*before, 7)->d_guildMemberNum->value, 10) << "another role sees the sample role among its members";

    // The other guilds: those of the roster's players, with their head count; the list to join
    // and the rank race's guild tab give each the ranking's figures.
    auto ranked = ranking<Socket::rankCmd::SCMD1303>(*player);
    ASSERT_TRUE(ranked);
    // Head count of each guild, taken from the roster alone. Players without a guild are skipped,
    // or they would count as a guild with an empty name.
    std::map<std::string, int32_t> roster;
    for (const auto& p : players.players())
        if (!p.guild.empty()) ++roster[p.guild];
    for (const auto& row : ranked->d_rankList) {
        const std::string name = row->c_guildName.value_or("");
        // count() looks a name up without adding it. The roster[name] used next would insert a
        // missing one with 0 and so change the size compared after the loop.
        EXPECT_TRUE(roster.count(name)) << name << " has no player";
        // Guild 7 is left out here because the sample role is a member on top of its roster
        // players. Its figure is compared at the end, once the role has left.
        if (row->b_guildId->value != 7) EXPECT_EQ(row->d_guildMemberNum->value, roster[name]) << name;
    }
    EXPECT_EQ(ranked->d_rankList.size(), roster.size()) << "every guild of the roster is ranked";
    auto search = std::make_shared<guild::CCMD1120>();
    search->a_search = "";
    auto listed = player->ask<guild::SCMD1120>(1120, search, 1120);
    ASSERT_TRUE(listed);
    EXPECT_GE(listed->a_list.size(), 3u);
    for (const auto& info : listed->a_list) {
        const std::string name = info->d0_guildName.value_or("");
        // Rows are matched by id and the name is compared afterwards, so the two answers must
        // agree on which id belongs to which guild.
        const auto* row = rowOf(*ranked, info->a_guildId->value);
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(row->c_guildName.value_or(""), name);
        EXPECT_EQ(row->g_guildIcon->value, info->e_guildIcon->value) << name;
        EXPECT_EQ(uint32_t(row->f_totalHonour), info->f_guildHonor) << name;
        EXPECT_EQ(row->a_rank->value, info->g1_rank->value) << name;
        EXPECT_EQ(row->d_guildMemberNum->value, info->h_member->value) << name;
        EXPECT_EQ(row->d_totalguildMemberNum->value, info->i_memberTotal->value) << name;
    }
    auto tab = std::make_shared<Socket::chongbangCmd::CCMD4600>();
    tab->a_biaoQianId = Socket::Int8(8);
    auto race = player->ask<Socket::chongbangCmd::SCMD4600>(4600, tab, 4600);
    ASSERT_TRUE(race);
    ASSERT_FALSE(race->b_list.empty());
    // The race is compared with the ranking place by place, so the order must match as well as the
    // figures. It may be shorter than the ranking; a longer one stops at the size check before the
    // ranking is read past its end. Its score is the guild's total honour.
    for (size_t i = 0; i < race->b_list.size(); ++i) {
        const auto& row = *race->b_list[i];
        ASSERT_LT(i, ranked->d_rankList.size());
        EXPECT_EQ(row.c_playerName.value_or(""), ranked->d_rankList[i]->c_guildName.value_or("")) << "race row " << i;
        EXPECT_EQ(row.d_itegration->value, ranked->d_rankList[i]->f_totalHonour) << "race row " << i;
    }

    // A guild founded here stands in every role's ranking with its own record's figures.
    auto leave = std::make_shared<guild::CCMD1135>();
    // Leaving also takes the role out of guild 7, which the final head count relies on.
    leave->a_exit = 0;
    ASSERT_TRUE(player->ask<guild::SCMD1135>(1135, leave, 1135));
    auto founding = std::make_shared<guild::CCMD1134>();
    founding->a_type = Socket::Int8(1);
    founding->b_name = "橡木厅";
    founding->c_content = "";
    founding->d_icon = Socket::Int8(4);
    ASSERT_TRUE(player->ask<guild::SCMD1134>(1134, founding, 1134));
    // The reply to the founding does not by itself show that the role's own guild message has been
    // renewed. lastOf() gives the latest one received, so the test waits for one with position 5
    // before the new guild's id is read from it.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return player->lastOf<guild::SCMD1100>(1100)->c_position->value == 5; }));
    ownGuild(*player, "a guild founded here");
    // The newcomer asks again, since the answer it got earlier was made before the guild existed.
    auto seen = ranking<Socket::rankCmd::SCMD1303>(*newcomer);
    ASSERT_TRUE(seen);
    const int32_t founded = player->lastOf<guild::SCMD1100>(1100)->a_guildId->value;
    const auto* row = rowOf(*seen, founded);
    ASSERT_TRUE(row) << "another role's ranking";
    EXPECT_EQ(row->c_guildName.value_or(""), "橡木厅");
    EXPECT_EQ(row->d_guildMemberNum->value, 1);
    const auto* sample = rowOf(*seen, 7);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->d_guildMemberNum->value, roster["银橡林"]) << "the sample guild without the role";
}

TEST_F(WorldServerTest, APlayerOfTheWorldIsTheSameInEveryRankingAndItsLookUp) {
    start();
    auto* player = sample();
    ASSERT_TRUE(player);
    auto persons = ranking<Socket::rankCmd::SCMD1302>(*player);
    auto heroes = ranking<Socket::rankCmd::SCMD1304>(*player);
    auto power = ranking<Socket::rankCmd::SCMD1305>(*player);
    ASSERT_TRUE(persons && heroes && power);
    // The rows of two rankings are indexed by account id so that each player can be met in all of
    // them. The maps hold bare pointers into persons and heroes, which stay alive to the end of
    // the test.
    std::map<int32_t, const Socket::rankCmd::SCMD1302Node*> personRows;
    for (const auto& row : persons->d_rankList) personRows[row->b_accountId] = row.get();
    std::map<int32_t, const Socket::rankCmd::SCMD1304Node*> heroRows;
    for (const auto& row : heroes->d_rankList) heroRows[row->b_accountId] = row.get();
    for (const auto& row : power->d_rankList) {
        const int32_t id = row->b_accountId;
        // The role is not part of the roster and would not be found there. No one else joins in
        // this test, so every other row must be a player of the world.
        if (id == SAMPLE_ROLE) continue;
        const auto* listed = players.find(id);
        ASSERT_TRUE(listed) << id << " is no player of the world";
        const std::string name = row->c_name.value_or("");
        EXPECT_EQ(name, listed->name) << id;
        EXPECT_EQ(row->e_lv->value, listed->level) << name;
        EXPECT_EQ(row->d_guild_name.value_or(""), listed->guild) << name;
        // Both entries must exist before the maps are read with [], which would otherwise add a
        // null pointer that the next lines follow.
        ASSERT_TRUE(personRows.count(id) && heroRows.count(id)) << name;
        EXPECT_EQ(personRows[id]->c_lev->value, listed->level) << name << ": players ranking";
        EXPECT_EQ(personRows[id]->e_name.value_or(""), name) << name << ": players ranking";
        const auto& hero = *heroRows[id];
        EXPECT_EQ(hero.c_name.value_or(""), name) << name << ": hero ranking";
        EXPECT_EQ(hero.d_lv->value, listed->level) << name << ": the owner's level";
        EXPECT_LE(hero.f_role_lv->value, listed->level) << name << ": the hero's level";
        // A hero's points use the same sum as a player's power: 126 + 105 + 860 gives 1091. They
        // can therefore equal the player's power for a team of one, but never exceed it.
        EXPECT_EQ(hero.j_point, hero.g_att + hero.h_def + hero.i_hp) << name;
        EXPECT_LE(hero.j_point, row->g_point) << name << ": one hero of the team";

        auto seen = player->ask<Socket::yinglingCmd::SCMD1540>(1540, Socket::MessageBody(id), 1540);
        ASSERT_TRUE(seen) << name;
        EXPECT_EQ(seen->f_name.value_or(""), name);
        EXPECT_EQ(seen->c_point, row->g_point) << name << ": the look-up's power";
        // The definition alone does not settle which hero is meant, as a team may hold the same
        // one at two levels. All three stats are compared with it, and any member that agrees in
        // everything will do.
        bool shown = false;
        for (const auto& stats : seen->b_exList)
            shown |= stats->b_mercCfgId->value == hero.e_cfg->value && stats->h_att == hero.g_att &&
                     stats->i_def == hero.h_def && stats->e_maxHp == hero.i_hp;
        EXPECT_TRUE(shown) << name << ": the hero ranking's hero among the looked-up team";
    }
    // The recharge ranking's players too.
    auto ask = std::make_shared<Socket::rankCmd::CCMD1306>();
    ask->a_type = Socket::Int16(11);
    auto recharge = player->ask<Socket::rankCmd::SCMD1306>(1306, ask, 1306);
    ASSERT_TRUE(recharge);
    size_t listed = 0;
    for (const auto& row : recharge->c_rankList) {
        const auto* p = players.find(row->b_userId->value);
        // This ranking may also list accounts that are not in the roster; they are passed over.
        // The count of those compared makes sure that at least one was.
        if (!p) continue;
        ++listed;
        EXPECT_EQ(row->c_userName.value_or(""), p->name);
        EXPECT_EQ(row->d_guildName.value_or(""), p->guild) << p->name;
        EXPECT_EQ(row->e_userLv->value, p->level) << p->name;
    }
    EXPECT_GT(listed, 0u);
}

// In a world of two weaker players the sample role (2010) is first by fight points
// and a new role (one hero, 581) third; the titles follow those places.
TEST_F(WorldServerTest, TitlesAreHeldByThePlacesTheRankingsGive) {
    start(R"({"id": 7, "name": "玛拉", "level": 12, "guild": "", "head": 1, "honour": 0,
              "lineUp": [{"hero": 101, "level": 10}]},
             {"id": 8, "name": "托宾", "level": 12, "guild": "", "head": 2, "honour": 0,
              "lineUp": [{"hero": 101, "level": 1}]})");
    auto* player = sample();
    ASSERT_TRUE(player);
    auto holders = player->ask<Socket::title::SCMD4803>(4803, Socket::MessageBody(), 4803);
    ASSERT_TRUE(holders);
    // Keyed by title type and place, giving the id of the holder.
    std::map<std::pair<int32_t, int32_t>, int32_t> holderOf;
    for (const auto& row : holders->a_titleRankList)
        holderOf[{row->a_titleType->value, row->b_rank->value}] = row->d_playerId->value;
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. A place without a holder would read as 0 here and fail the comparison.
    EXPECT_EQ((holderOf[{1, 1}]), SAMPLE_ROLE) << "first by fight points";
    EXPECT_EQ((holderOf[{1, 2}]), 7);
    EXPECT_EQ((holderOf[{1, 3}]), 8);
    // Asked with count(), because [] would create the entry it is looking for. The three are the
    // role and the two roster players, as the new role has not joined yet.
    EXPECT_FALSE(holderOf.count({1, 4})) << "no fourth place in a ranking of three";
    auto own = player->ask<Socket::title::SCMD4800>(4800, Socket::MessageBody(), 4800);
    ASSERT_TRUE(own);
    std::set<std::pair<int32_t, int32_t>> titles;
    for (const auto& title : own->a_myTitleLis) titles.insert({title->a_titleType->value, title->b_titleId->value});
    EXPECT_TRUE(titles.count({1, 1})) << "the fight points' first title";

    // Joins only after the first answers were checked, since its power would put it third and move
    // player 8 down. First place is not touched by this, and another asker must be told the same
    // holder.
    auto* newcomer = join("stranger1", "any-token", "Brenna");
    ASSERT_TRUE(newcomer);
    auto seen = newcomer->ask<Socket::title::SCMD4803>(4803, Socket::MessageBody(), 4803);
    ASSERT_TRUE(seen);
    for (const auto& row : seen->a_titleRankList)
        if (row->a_titleType->value == 1 && row->b_rank->value == 1) EXPECT_EQ(row->d_playerId->value, SAMPLE_ROLE);
}

}  // namespace
