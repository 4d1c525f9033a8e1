// The local server's guild of one role, without a connection: what a donation
// takes from the purse, what answering applications does to the member list and
// the chat, and the figures the member list gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/Socket/MessageCodec.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1120.h"
#include "net/Socket/guildCmd/SCMD1120Info.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1301Node.h"
#include "server/game/Guild.h"

namespace {

namespace guild = Socket::guildCmd;
using server::game::Guild;
using server::game::GuildTables;

constexpr int32_t LEADER_ID = 100001;

// The message an answer frame carries (ids the client does not inflate).
template <class M>
bool decoded(const std::vector<uint8_t>& frame, std::shared_ptr<M>& out) {
    out = std::make_shared<M>();
    return frame.size() >= 4 && !Socket::MessageCodec::decode(*out, frame.data() + 4, frame.size() - 4).malformed;
}

struct GuildFixture {
    GuildTables tables;
    std::unique_ptr<Guild> guild;

    // A guild of 3 of 4 members led by the role; `applicants` wait to join.
    // `guildless`: the role has no guild yet, and the data's guild (7) is listed to join.
    explicit GuildFixture(const std::vector<int32_t>& applicants = {}, bool guildless = false) {
        tables.donations = {{1, 10}, {2, 30}};
        tables.donationGold = {{1, 10000}};
        tables.donationDiamonds = {{2, 20}};
        Guild::Seed seed;
        seed.membership = std::make_shared<guild::SCMD1100>();
        seed.membership->a_guildId = Socket::Int16(7);
        seed.membership->c_position = Socket::Int8(Guild::LEADER);
        seed.membership->i_myDevote = Socket::Int32(0);
        seed.membership->j_hasBuildGuild = Socket::Int8(0);
        seed.guild = std::make_shared<guild::SCMD1110>();
        seed.guild->a_guildId = Socket::Int16(7);
        seed.guild->i_member = Socket::Int8(12);  // the list's three count, not this
        seed.guild->j_memberTotal = Socket::Int8(4);
        seed.guild->k_guildDevote = Socket::Int32(100);
        seed.chat = std::make_shared<guild::SCMD1130>();
        seed.chat->a_chatList.clear();
        for (int32_t id : applicants) {
            auto line = std::make_shared<guild::SCMD1131>();
            line->a_accountId = id;
            line->b0_name = "applicant " + std::to_string(id);
            line->c_type = Socket::Int8(Guild::LINE_APPLICATION);
            line->e_param1 = Socket::Int8(Guild::APPLICATION_WAITING);
            line->i_lev = Socket::Int16(9);
            seed.chat->a_chatList.push_back(line);
        }
        seed.members = std::make_shared<Socket::rankCmd::SCMD1301>();
        seed.members->d_rankList.clear();
        for (int32_t id : {LEADER_ID, 100204, 100205}) {
            auto row = std::make_shared<Socket::rankCmd::SCMD1301Node>();
            row->b_accountId = id;
            row->e_name = id == LEADER_ID ? "奥德里克" : id == 100204 ? "妮娅" : "伊沃";
            row->k_devote = id == LEADER_ID ? 40 : 300;
            seed.members->d_rankList.push_back(row);
        }
        int32_t self = LEADER_ID;
        if (guildless) {
            self = 100300;
            seed.membership->a_guildId = Socket::Int16(0);
            seed.guilds = std::make_shared<guild::SCMD1120>();
            auto listed = std::make_shared<guild::SCMD1120Info>();
            listed->a_guildId = Socket::Int16(7);
            listed->h_member = Socket::Int8(3);
            listed->i_memberTotal = Socket::Int8(30);
            seed.guilds->a_list = {listed};
        }
        guild = std::make_unique<Guild>(seed, tables, "奥德里克", Guild::Speaker{self, 1, 12});
    }
};

// Each kind is paid in its own currency, and a purse short of it refuses the
// donation without changing anything; a donation made is the day's only one.
TEST(GuildDonation, ThePurseShortOfTheKindsPriceRefusesElseItPays) {
    struct Case {
        const char* what;
        int32_t kind;
        Guild::Purse purse;
        bool paid;
        Guild::Purse left;
        const char* refusal;
    };
    const Case cases[] = {
        {"gold enough", 1, {10000, 0}, true, {0, 0}, ""},
        {"one gold short", 1, {9999, 500}, false, {9999, 500}, "金币不足，无法捐献。"},
        {"diamonds enough", 2, {0, 25}, true, {0, 5}, ""},
        {"diamonds short", 2, {50000, 19}, false, {50000, 19}, "钻石不足，无法捐献。"},
    };
    for (const auto& c : cases) {
        GuildFixture fixture;
        Guild& g = *fixture.guild;
        Guild::Purse purse = c.purse;
        std::string note;
        const auto frames = g.donate(c.kind, 1000, note, g, purse);
        EXPECT_EQ(purse.gold, c.left.gold) << c.what;
        EXPECT_EQ(purse.diamonds, c.left.diamonds) << c.what;
        if (c.paid) {
            EXPECT_EQ(frames.size(), 3u) << c.what << ": the membership, the guild and its notices";
            EXPECT_EQ(g.record().k_guildDevote->value, 100 + fixture.tables.donations.at(c.kind)) << c.what;
            Guild::Purse again = {100000, 1000};
            g.donate(c.kind, 1001, note, g, again);
            EXPECT_EQ(note, "guild request refused: 每天只能捐献一次。") << c.what;
            EXPECT_EQ(again.gold, 100000u) << c.what;
        } else {
            EXPECT_EQ(frames.size(), 1u) << c.what;
            EXPECT_EQ(note, std::string("guild request refused: ") + c.refusal) << c.what;
            EXPECT_EQ(g.record().k_guildDevote->value, 100) << c.what;
        }
    }
}

// An applicant who is a listed member already is not counted again, and an
// accepted one shows in the member list the answer sends.
TEST(GuildApplications, AcceptingAddsNewMembersOnceAndClosesAListedOne) {
    GuildFixture fixture({100204, 100206});
    Guild& g = *fixture.guild;
    std::string note;
    std::vector<int32_t> joined;
    const auto frames = g.answerApplications({100204, 100206}, true, 1000, note, joined);
    EXPECT_EQ(joined, std::vector<int32_t>{100206});
    EXPECT_EQ(g.record().i_member->value, 4) << "the listed member 100204 counts once";
    EXPECT_EQ(note, "2 applications accepted, 1 joined");
    EXPECT_EQ(frames.size(), 3u) << "two outcomes and the guild";
    // The join line is stamped when the applicant joined, so it is the newest line.
    const auto chat = g.chat();
    ASSERT_EQ(chat.size(), 1u);
    std::shared_ptr<guild::SCMD1130> lines;
    ASSERT_TRUE(decoded(chat.front(), lines));
    ASSERT_FALSE(lines->a_chatList.empty());
    EXPECT_EQ(lines->a_chatList.front()->a_accountId, 100206);
    EXPECT_EQ(lines->a_chatList.front()->g_time, 1000u);
}

// The head count and the role's own devote are the member list's, and stay so as
// the role donates and a member leaves.
TEST(GuildMembers, TheHeadCountAndTheRolesDevoteComeFromTheMemberList) {
    GuildFixture fixture;
    Guild& g = *fixture.guild;
    auto devote = [&] {
        std::shared_ptr<guild::SCMD1100> membership;
        EXPECT_TRUE(decoded(g.membership().front(), membership));
        return membership->i_myDevote->value;
    };
    auto ownRow = [&] {
        std::shared_ptr<Socket::rankCmd::SCMD1301> list;
        EXPECT_TRUE(decoded(g.members(LEADER_ID).front(), list));
        for (const auto& row : list->d_rankList)
            if (row->b_accountId == LEADER_ID) return row->k_devote;
        return -1;
    };
    EXPECT_EQ(g.record().i_member->value, 3);
    EXPECT_EQ(devote(), 40);
    Guild::Purse purse = {10000, 0};
    std::string note;
    g.donate(1, 1000, note, g, purse);
    EXPECT_EQ(devote(), 50) << note;
    EXPECT_EQ(ownRow(), 50);
    g.dropMember(100204);
    EXPECT_EQ(g.record().i_member->value, 2);
}

// A role joining the data's guild finds its listed members there, and counts as one more.
TEST(GuildMembers, JoiningTheDataGuildJoinsItsListedMembers) {
    GuildFixture fixture({}, true);
    Guild& g = *fixture.guild;
    std::string note;
    g.join(7, 1000, note);
    EXPECT_EQ(g.record().i_member->value, 4) << note;
    std::shared_ptr<Socket::rankCmd::SCMD1301> list;
    ASSERT_TRUE(decoded(g.members(100300).front(), list));
    ASSERT_EQ(list->d_rankList.size(), 4u);
    EXPECT_EQ(list->d_rankList.back()->b_accountId, 100300);
    EXPECT_EQ(list->c_myRank, 4);
}

}  // namespace
