// The sample world's other players: one roster, read and checked at the start,
// and one figure for each of them (and for the role) on every screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/lang/JSON.h"
#include "server/game/GameData.h"
#include "server/game/SampleWorld.h"
#include "tests/support/TempDir.h"

namespace {

using server::game::GameData;
using server::game::HeroTables;
using server::game::SampleWorld;

const std::string kData = VELMORA_SERVER_DATA;

// Definition 101 grows from 60/50/420 at level 1 by 6/5/40 a level; 102 has no stats.
HeroTables someTables() {
    HeroTables tables;
    tables.growth[101] = {1, 60, 50, 420, 6, 5, 40};
    return tables;
}

SampleWorld worldOf(const std::string& players) {
    return SampleWorld::read(runtime::JSON::parse(R"({"players": [)" + players + "]}"), someTables());
}

const std::string kMara =
    R"({"id": 7, "name": "玛拉", "level": 12, "guild": "灰烬之路", "head": 1, "honour": 300,
        "lineUp": [{"hero": 101, "level": 12}, {"hero": 101, "level": 1}]})";

TEST(WorldTest, APlayersPowerFollowsItsLineUpByTheRolesRule) {
    const SampleWorld world = worldOf(kMara);
    const auto* mara = world.find(7);
    ASSERT_TRUE(mara);
    EXPECT_EQ(world.named("玛拉"), mara);
    EXPECT_EQ(mara->guild, "灰烬之路");
    // Level 12: 126 + 105 + 860; level 1: 60 + 50 + 420; as the role's heroes 1 and 2 make its 2010.
    EXPECT_EQ(mara->power, 1091 + 530);
    EXPECT_EQ(mara->best().level, 12);
    EXPECT_EQ(mara->best().stats.att, 126);
}

TEST(WorldTest, ABadRosterNamesTheFieldThatIsWrong) {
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
        try {
            worldOf(c.players);
            ADD_FAILURE() << "accepted: " << c.players;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(WorldTest, ABadRosterFileStopsTheStartNamingTheFileAndField) {
    testsupport::TempDir dir;
    namespace fs = std::filesystem;
    fs::copy(kData + "/game", dir.path() + "/game", fs::copy_options::recursive);
    for (const char* table : {HeroTables::DEFINITION_TABLE, HeroTables::GROWTH_TABLE}) {
        fs::create_directories(fs::path(dir.path() + "/" + table).parent_path());
        fs::copy_file(kData + "/" + table, dir.path() + "/" + table);
    }
    EXPECT_GT(GameData::load(dir.path()).world.players().size(), 30u) << "the sample world's roster";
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

}  // namespace
