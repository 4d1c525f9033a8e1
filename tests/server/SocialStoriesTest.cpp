// The sample answers of the guild, its chat, the guild fights and the friends
// against the sample world's roster: every player they name is that roster's
// player (id, name, level, head, honour, guild), foes come from other guilds, and
// the chat tells one story in time: the founding first, then joins, then talk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/lang/Value.h"

namespace {

// Cross-checks data files against each other, with no server running. Before each test the fixture
// rebuilds its roster from the world file. The tests then pick reply bodies out of the answer
// files by request number and look players up by id and name, or by name alone. Those lookups
// report a stranger as a failure and return a blank player, so one bad row does not hide the next.
// The role's own rows in the member, fighter and merit lists are passed over before any lookup.
const std::string kData = VELMORA_SERVER_DATA;

// A file that does not open raises nothing here: no characters are copied and the parser is given
// an empty string.
runtime::Value readJson(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return runtime::JSON::parse(text.str());
}

// The body of the `index`-th reply to `request` in a feature's answers.
runtime::Value body(const runtime::Value& answers, int32_t request, size_t index = 0) {
    // The first entry with that request number wins, and `index` chooses among that entry's
    // replies, not among entries sharing the number.
    const auto list = answers.get("answers");
    for (size_t i = 0; i < list.length(); ++i)
        if (list.at(i).get("request").toInt() == request) return list.at(i).get("replies").at(index).get("body");
    // This failure does not stop the test; the caller goes on with a default value.
    ADD_FAILURE() << "no answer to " << request;
    return {};
}

// A time written "now-S" as -S.
int64_t secondsFromNow(const runtime::Value& time) {
    // The text after "now" keeps its sign, so "now-90" gives -90 and an older time is a smaller
    // number. Bare "now" is 0.
    const std::string text = time.toString();
    if (text == "now") return 0;
    if (text.rfind("now", 0) == 0) return std::atoll(text.c_str() + 3);
    ADD_FAILURE() << "not a time from now: " << text;
    return 0;
}

// An empty guild means a player without one; the chat test relies on that for applicants.
struct Player {
    std::string name, guild;
    int32_t level = 0, head = 0, honour = 0;
};

class SocialStories : public ::testing::Test {
protected:
    // The assertion is fatal, so with an empty roster the test body does not run, and the loops
    // over the roster cannot pass for want of players.
    void SetUp() override {
        const auto players = readJson(kData + "/game/world.json").get("players");
        ASSERT_GT(players.length(), 0u);
        for (size_t i = 0; i < players.length(); ++i) {
            const auto p = players.at(i);
            // The values follow the order of Player's fields. Two strings and then three integers
            // stand side by side, so a swapped pair would still compile and only show as false
            // mismatches.
            roster[p.get("id").toInt()] = {p.get("name").toString(), p.get("guild").toString(), p.get("level").toInt(),
                                           p.get("head").toInt(), p.get("honour").toInt()};
        }
    }
    // The roster player of that id, checked to bear that name.
    const Player& player(int32_t id, const std::string& name) {
        // Static because a reference to it is returned and must outlive the call.
        static const Player none;
        auto it = roster.find(id);
        if (it == roster.end()) {
            ADD_FAILURE() << name << " (" << id << ") is no player of the sample world";
            return none;
        }
        // A wrong name is reported, yet the player of that id is still returned, so the caller's
        // further checks compare against the id.
        EXPECT_EQ(it->second.name, name) << id;
        return it->second;
    }
    // For rows looked up without an id. The map is walked in ascending id order, so of two players
    // with one name the lower id is returned.
    const Player& named(const std::string& name) {
        for (const auto& [id, p] : roster)
            if (p.name == name) return p;
        ADD_FAILURE() << name << " is no player of the sample world";
        static const Player none;
        return none;
    }
    // Rows with this id are skipped, and the role is added by hand where guild members are
    // counted.
    static constexpr int32_t ROLE = 100001;
    std::map<int32_t, Player> roster;
};

TEST_F(SocialStories, TheGuildsMembersAndChatAreTheWorldsPlayersInOneStory) {
    const auto guild = readJson(kData + "/game/answers/guild.json");
    const auto info = body(guild, 1110);
    const std::string ours = info.get("d1_guildName").toString();
    const auto rows = body(guild, 1301).get("d_rankList");
    EXPECT_EQ(info.get("i_member").toInt(), int32_t(rows.length())) << "the head count is the member list's";
    for (size_t i = 0; i < rows.length(); ++i) {
        const auto row = rows.at(i);
        const int32_t id = row.get("b_accountId").toInt();
        if (id == ROLE) continue;
        const auto& p = player(id, row.get("e_name").toString());
        EXPECT_EQ(p.guild, ours) << p.name;
        EXPECT_EQ(row.get("c_lev").toInt(), p.level) << p.name;
        EXPECT_EQ(row.get("h_honour").toInt(), p.honour) << p.name;
    }
    // The reverse of the loop above: that one shows each listed player belongs to the guild, this
    // one that no player of the guild is left out.
    for (const auto& [id, p] : roster)
        if (p.guild == ours) {
            bool listed = false;
            for (size_t i = 0; i < rows.length(); ++i) listed = listed || rows.at(i).get("b_accountId").toInt() == id;
            EXPECT_TRUE(listed) << p.name << " of " << ours << " is missing from the member list";
        }

    // The other guilds to join count their players of the sample world, and are led by one of them.
    const auto guilds = body(guild, 1120).get("a_list");
    for (size_t i = 0; i < guilds.length(); ++i) {
        const auto listed = guilds.at(i);
        const std::string name = listed.get("d0_guildName").toString();
        // The role is added for our guild only: with four roster players in it, the list must say
        // 5.
        int32_t players = name == ours ? 1 : 0;  // the role
        for (const auto& [id, p] : roster) players += p.guild == name ? 1 : 0;
        EXPECT_EQ(listed.get("h_member").toInt(), players) << name;
        EXPECT_EQ(player(listed.get("b_bangzhuId").toInt(), listed.get("c_bangzhuName").toString()).guild, name);
    }
    // A guild placed higher has no less honour.
    std::map<int32_t, int64_t> honourByRank;
    // Keyed by rank, so the map puts the guilds in order of place whatever order the list has.
    for (size_t i = 0; i < guilds.length(); ++i)
        honourByRank[guilds.at(i).get("g1_rank").toInt()] = guilds.at(i).get("f_guildHonor").toInt();
    // Compares each place with the next one down and stops before the last, which has none. Equal
    // honour is allowed.
    for (auto it = honourByRank.begin(); std::next(it) != honourByRank.end(); ++it)
        EXPECT_GE(it->second, std::next(it)->second) << "place " << it->first;
    EXPECT_EQ(info.get("f_honour").toInt(), honourByRank[info.get("h_rank").toInt()]);

    // Newest first: each line older than the one before, the founding by the leader the oldest.
    const auto lines = body(guild, 1130).get("a_chatList");
    ASSERT_GT(lines.length(), 1u);
    // One above the newest possible time, so a first line at "now" passes (0 < 1). After that, two
    // lines with the same time fail.
    int64_t before = 1;
    for (size_t i = 0; i < lines.length(); ++i) {
        const auto line = lines.at(i);
        const auto& p = player(line.get("a_accountId").toInt(), line.get("b0_name").toString());
        EXPECT_EQ(line.get("i_lev").toInt(), p.level) << p.name;
        EXPECT_EQ(line.get("h_iconId").toInt(), p.head) << p.name;
        const int64_t at = secondsFromNow(line.get("g_time"));
        EXPECT_LT(at, before) << p.name << "'s line is not older than the one above it";
        before = at;
        const int32_t type = line.get("c_type").toInt();
        // An application with a zero parameter is still open, so its sender must have no guild
        // yet. Senders of all other lines must already be members.
        const bool waiting = type == 1 && line.get("e_param1").toInt() == 0;
        EXPECT_EQ(p.guild, waiting ? "" : ours) << p.name << (waiting ? " applies but has a guild" : " is no member");
    }
    // The list runs newest first, so the oldest line is at the end. The length assertion above
    // keeps this index from wrapping below zero.
    const auto founding = lines.at(lines.length() - 1);
    EXPECT_EQ(founding.get("c_type").toInt(), 3) << "the guild's founding is its first line";
    EXPECT_EQ(founding.get("a_accountId").toInt(), info.get("b_bangzhuId").toInt()) << "founded by its leader";
}

TEST_F(SocialStories, GuildFightFoesComeFromOtherGuildsAndEveryFighterIsTheWorldsPlayer) {
    const std::string ours =
        body(readJson(kData + "/game/answers/guild.json"), 1110).get("d1_guildName").toString();
    const auto fights = readJson(kData + "/game/answers/guildbattle.json");
    // Shared by the fight log and the single foe of reply 1140, which both name a foe by `a_name`
    // and `b_guild_name`.
    auto foe = [&](const runtime::Value& line) {
        const auto& p = named(line.get("a_name").toString());
        EXPECT_EQ(line.get("b_guild_name").toString(), p.guild) << p.name;
        EXPECT_NE(p.guild, ours) << p.name << " is of our own guild";
    };
    const auto log = body(fights, 1146).get("a_list");
    ASSERT_GT(log.length(), 0u);
    for (size_t i = 0; i < log.length(); ++i) foe(log.at(i));
    foe(body(fights, 1140));
    // Fighters may come from either side, so only the match between player and guild is checked
    // here.
    const auto fighters = body(fights, 1143).get("b_list");
    for (size_t i = 0; i < fighters.length(); ++i) {
        const auto row = fighters.at(i);
        if (row.get("a_id").toInt() == ROLE) continue;
        EXPECT_EQ(row.get("d_guild_name").toString(), player(row.get("a_id").toInt(), row.get("b_name").toString()).guild);
    }
    const auto merits = body(fights, 1160).get("a_ranks");
    for (size_t i = 0; i < merits.length(); ++i) {
        const auto row = merits.at(i);
        if (row.get("a_accountId").toInt() == ROLE) continue;
        const auto& p = player(row.get("a_accountId").toInt(), row.get("b_name").toString());
        EXPECT_EQ(row.get("d_lev").toInt(), p.level) << p.name;
        EXPECT_EQ(row.get("c_headId").toInt(), p.head) << p.name;
        EXPECT_EQ(p.guild, ours) << p.name << " ranks in our guild's boss fight";
    }
}

TEST_F(SocialStories, EachFriendHasOneLevelHeadHonourAndGuildOnEveryScreen) {
    const auto social = readJson(kData + "/game/answers/social.json");
    // Each screen keeps the same facts under its own keys, so a row holds the key names: the level
    // is `d_roleLevel` in 1800, `d_level` in 1804 and `f_lv` in 4400. A null `honour` skips that
    // check.
    struct Screen {
        int32_t request;
        const char *list, *id, *name, *level, *head, *honour;
    };
    for (const Screen& s : {Screen{1800, "a_list", "a_roleId", "c_roleName", "d_roleLevel", "b_sourceId", "g_queue"},
                            Screen{1804, "a_list", "a_roleId", "c_roleName", "d_level", "b_headId", "e_queue"},
                            Screen{4400, "a_list", "a_id", "b_name", "f_lv", "e_icon", nullptr}}) {
        const auto rows = body(social, s.request).get(s.list);
        ASSERT_GT(rows.length(), 0u) << s.request;
        for (size_t i = 0; i < rows.length(); ++i) {
            const auto row = rows.at(i);
            const auto& p = player(row.get(s.id).toInt(), row.get(s.name).toString());
            EXPECT_EQ(row.get(s.level).toInt(), p.level) << s.request << " " << p.name;
            EXPECT_EQ(row.get(s.head).toInt(), p.head) << s.request << " " << p.name;
            if (s.honour) EXPECT_EQ(row.get(s.honour).toInt(), p.honour) << s.request << " " << p.name;
        }
    }
    const auto list = readJson(kData + "/game/answers/social.json").get("answers");
    // Walked by hand because body() returns one reply of the first matching entry, while here each
    // reply of each 1801 entry is a card to check.
    for (size_t i = 0; i < list.length(); ++i) {
        if (list.at(i).get("request").toInt() != 1801) continue;
        const auto cards = list.at(i).get("replies");
        for (size_t c = 0; c < cards.length(); ++c) {
            const auto card = cards.at(c).get("body");
            const auto& p = player(card.get("a_roleId").toInt(), card.get("l_name").toString());
            EXPECT_EQ(card.get("j_gongHui").toString(), p.guild) << p.name;
        }
    }
}

}  // namespace
