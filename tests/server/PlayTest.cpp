// The local game server answering from what the player did: chat lines that come
// back and stay, the lucky draw's runs, battles of the player's own line-up and
// the boss trial after a fight. Clients are the client's own connection on the
// generated sample data.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/Socket/CommandMap.h"
#include "net/Socket/FrameReader.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/activeReward/CCMD601.h"
#include "net/Socket/activeReward/SCMD601.h"
#include "net/Socket/activeReward/SCMD601Info.h"
#include "net/Socket/activeReward/SCMD602.h"
#include "net/Socket/airbossCmd/SCMD2401.h"
#include "net/Socket/airbossCmd/SCMD2402.h"
#include "net/Socket/airbossCmd/SCMD2403.h"
#include "net/Socket/airbossCmd/SCMD2404.h"
#include "net/Socket/airbossCmd/SCMD2404Get.h"
#include "net/Socket/airbossCmd/SCMD2405.h"
#include "net/Socket/airbossCmd/SCMD2405Rank.h"
#include "net/Socket/airbossCmd/SCMD2406.h"
#include "net/Socket/arena/CCMD5100.h"
#include "net/Socket/arena/CCMD5101.h"
#include "net/Socket/arena/CCMD5102.h"
#include "net/Socket/arena/CCMD5103.h"
#include "net/Socket/arena/CCMD5104.h"
#include "net/Socket/arena/CCMD5105.h"
#include "net/Socket/arena/CCMD5108.h"
#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5101.h"
#include "net/Socket/arena/SCMD5101Node.h"
#include "net/Socket/arena/SCMD5102.h"
#include "net/Socket/arena/SCMD5102Node.h"
#include "net/Socket/arena/SCMD5103.h"
#include "net/Socket/arena/SCMD5103Node.h"
#include "net/Socket/arena/SCMD5103NodeServerItem.h"
#include "net/Socket/arena/SCMD5104.h"
#include "net/Socket/arena/SCMD5104Node.h"
#include "net/Socket/arena/SCMD5105.h"
#include "net/Socket/bossAttackCmd/SCMD2207.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"
#include "net/Socket/bosstest/CCMD2009.h"
#include "net/Socket/bosstest/SCMD2005.h"
#include "net/Socket/bosstest/SCMD2006.h"
#include "net/Socket/bosstest/SCMD2007.h"
#include "net/Socket/chatCmd/CCMD4402.h"
#include "net/Socket/chatCmd/SCMD4400.h"
#include "net/Socket/chatCmd/SCMD4401.h"
#include "net/Socket/chengjiu/SCMD2900.h"
#include "net/Socket/chengjiu/SCMD2902.h"
#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/economyCmd/SCMD2502.h"
#include "net/Socket/gemcopyCmd/CCMD2301.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/gemcopyCmd/SCMD2015Info.h"
#include "net/Socket/gemcopyCmd/SCMD2300.h"
#include "net/Socket/gemcopyCmd/SCMD2301.h"
#include "net/Socket/guildCmd/CCMD1121.h"
#include "net/Socket/guildCmd/CCMD1122.h"
#include "net/Socket/guildCmd/CCMD1134.h"
#include "net/Socket/guildCmd/CCMD1135.h"
#include "net/Socket/guildCmd/CCMD1150.h"
#include "net/Socket/guildCmd/CCMD1154.h"
#include "net/Socket/guildCmd/CCMD1155.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "net/Socket/guildCmd/SCMD1155.h"
#include "net/Socket/guildCmd/SCMD1155Info.h"
#include "net/Socket/hzcopyCmd/SCMD2800.h"
#include "net/Socket/hzcopyCmd/SCMD2801.h"
#include "net/Socket/itemCmd/CCMD1200.h"
#include "net/Socket/itemCmd/CCMD1203.h"
#include "net/Socket/itemCmd/CCMD1216.h"
#include "net/Socket/itemCmd/CCMD1241.h"
#include "net/Socket/itemCmd/CCMD1242.h"
#include "net/Socket/itemCmd/CCMD1242Info.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMD1202.h"
#include "net/Socket/itemCmd/SCMD1216.h"
#include "net/Socket/itemCmd/SCMD1222.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/CCMD114.h"
#include "net/Socket/loginCmd/SCMD100.h"
#include "net/Socket/loginCmd/SCMD101.h"
#include "net/Socket/loginCmd/SCMD102.h"
#include "net/Socket/loginCmd/SCMD103.h"
#include "net/Socket/minorFightCmd/CCMD20000.h"
#include "net/Socket/minorFightCmd/CCMD2003.h"
#include "net/Socket/minorFightCmd/CCMD2100.h"
#include "net/Socket/minorFightCmd/CCMD2101.h"
#include "net/Socket/minorFightCmd/CCMD2101Info.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD20000Event.h"
#include "net/Socket/minorFightCmd/SCMD20000Gain.h"
#include "net/Socket/minorFightCmd/SCMD20000Goods.h"
#include "net/Socket/minorFightCmd/SCMD20000Init.h"
#include "net/Socket/minorFightCmd/SCMD2001.h"
#include "net/Socket/minorFightCmd/SCMD2001Copy.h"
#include "net/Socket/minorFightCmd/SCMD2002.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/minorFightCmd/SCMD2003AwardGet.h"
#include "net/Socket/minorFightCmd/SCMD2003YLLevUp.h"
#include "net/Socket/minorFightCmd/SCMD2011.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "net/Socket/minorFightCmd/SCMD2013Info.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "net/Socket/minorFightCmd/SCMD2100Action.h"
#include "net/Socket/minorFightCmd/SCMD2100Hit.h"
#include "net/Socket/minorFightCmd/SCMD2100Init.h"
#include "net/Socket/minorFightCmd/SCMD2100Name.h"
#include "net/Socket/minorFightCmd/SCMD2100ON.h"
#include "net/Socket/minorFightCmd/SCMD2100SkillCD.h"
#include "net/Socket/rankCmd/SCMD1305.h"
#include "net/Socket/rankCmd/SCMD1305Node.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/taskCmd/CCMD1701.h"
#include "net/Socket/taskCmd/CCMD1703.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "net/Socket/taskCmd/SCMD1703Recd.h"
#include "net/Socket/taskCmd/SCMD1705.h"
#include "net/Socket/taskCmd/SCMD1705Info.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vipCmd/SCMDVIPPrivilege.h"
#include "net/Socket/welfareCmd/CCMD4016.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4016.h"
#include "net/Socket/welfareCmd/SCMD4016Info.h"
#include "net/Socket/yinglingCmd/CCMD1500.h"
#include "net/Socket/yinglingCmd/CCMD1514.h"
#include "net/Socket/yinglingCmd/CCMD1515.h"
#include "net/Socket/yinglingCmd/CCMD1522.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1502Merc.h"
#include "net/Socket/yinglingCmd/SCMD1522.h"
#include "net/Socket/yinglingCmd/SCMD1530.h"
#include "net/Socket/yinglingCmd/SCMD1540.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/Socket.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "server/game/BossTrial.h"
#include "server/game/DungeonAwards.h"
#include "server/game/DungeonLevels.h"
#include "server/game/Exploration.h"
#include "server/game/Fights.h"
#include "server/game/GameData.h"
#include "server/game/GameServer.h"
#include "server/game/Guild.h"
#include "server/game/LuckyDraw.h"
#include "server/game/Tower.h"
#include "server/game/Treasures.h"
#include "server/game/WorldBoss.h"
#include "tests/support/GameClient.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TempDir.h"

namespace {

using common::BaseData::Int16;
using common::BaseData::Int8;
using server::game::GameData;
using server::game::GameServer;

const std::string kData = VELMORA_SERVER_DATA;
constexpr uint32_t kNow = 1500000000;

using Client = testsupport::GameClient;

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::EventLoop::instance().reset();
        mTrace = runtime::setTraceHandler([](const std::string&) {});
        startServer("");
    }
    void TearDown() override {
        clients.clear();
        server.reset();
        runtime::EventLoop::instance().runPending();
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(mTrace);
    }
    void startServer(const std::string& store) {
        clients.clear();
        server.reset();
        server = std::make_unique<GameServer>(GameData::load(kData));
        server->setLog([this](const std::string& line) { log.push_back(line); });
        server->setWallClock([this] { return now; });
        if (!store.empty()) server->openStore(store);
        server->start(0);
    }
    // A client connected and logged in with its role data read; null when any step fails.
    Client* join(const std::string& account, const std::string& token, const std::string& newRole = "",
                 int16_t serverId = 1) {
        auto client = std::make_unique<Client>();
        client->socket->connect("127.0.0.1", server->port());
        const size_t before = server->openSessions();
        if (!testsupport::runLoopUntil([&] { return client->socket->connected() && server->openSessions() > before; }))
            return nullptr;
        auto login = std::make_shared<Socket::loginCmd::CCMD100>();
        login->a_Account = account;
        login->b_serverId = Int16(serverId);
        login->d_SinKey = token;
        login->e_ReConnect = Int8(0);
        login->f_uid = "uid-" + account;
        if (!client->ask(100, login, 100)) return nullptr;
        if (!client->enter(newRole)) return nullptr;
        clients.push_back(std::move(client));
        return clients.back().get();
    }
    Client* sample() { return join("player100001", "local-token-100001"); }
    bool logged(const std::string& part) const {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Turns the loop until every request sent so far is answered: a probe's answer comes last.
    static void settle(Client& client) { client.ask(106, Int8(0), 106); }

    runtime::ScopedManualClock clock;
    runtime::TraceHandler mTrace;
    uint32_t now = kNow;
    std::unique_ptr<GameServer> server;
    std::vector<std::unique_ptr<Client>> clients;
    std::vector<std::string> log;
};

std::shared_ptr<Socket::chatCmd::CCMD4402> worldLine(const std::string& text) {
    auto line = std::make_shared<Socket::chatCmd::CCMD4402>();
    line->a_type = Int8(0);
    line->b_content = text;
    return line;
}

std::vector<std::string> textsOf(const Socket::chatCmd::SCMD4400& history) {
    std::vector<std::string> texts;
    for (const auto& line : history.a_list)
        if (line) texts.push_back(line->c_content.value_or(""));
    return texts;
}

TEST_F(PlayTest, AWorldChatLineReachesEveryRoleAndStaysInTheHistory) {
    Client* poster = sample();
    ASSERT_TRUE(poster);
    Client* other = join("stranger1", "any-token", "Brenna");
    ASSERT_TRUE(other);
    auto seeded = poster->ask<Socket::chatCmd::SCMD4400>(4400, Socket::MessageBody(), 4400);
    ASSERT_TRUE(seeded);
    const size_t sampleLines = seeded->a_list.size();
    EXPECT_EQ(sampleLines, 3u);

    now = kNow + 30;
    auto line = poster->ask<Socket::chatCmd::SCMD4401>(4402, worldLine("有人一起打副本吗"), 4401);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->a_id, 100001);
    EXPECT_EQ(line->b_name.value_or(""), "奥德里克");
    EXPECT_EQ(line->c_content.value_or(""), "有人一起打副本吗");
    EXPECT_EQ(line->d_time, kNow + 30);
    EXPECT_EQ(line->f_lv->value, 12);
    EXPECT_EQ(line->g_vip->value, 3);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return other->countOf(4401) == 1; }));
    EXPECT_EQ(other->lastOf<Socket::chatCmd::SCMD4401>(4401)->c_content.value_or(""), "有人一起打副本吗");

    // The other role answers; a reopened page of either shows both lines after the sample's.
    now = kNow + 60;
    ASSERT_TRUE(other->ask(4402, worldLine("我来"), 4401));
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return poster->countOf(4401) == 2; }));
    auto history = other->ask<Socket::chatCmd::SCMD4400>(4400, Socket::MessageBody(), 4400);
    ASSERT_TRUE(history);
    auto texts = textsOf(*history);
    ASSERT_EQ(texts.size(), sampleLines + 2);
    EXPECT_EQ(texts[sampleLines], "有人一起打副本吗");
    EXPECT_EQ(texts[sampleLines + 1], "我来");
    EXPECT_EQ(history->a_list.back()->b_name.value_or(""), "Brenna");
    EXPECT_EQ(poster->countOf(9002), 0u);
}

TEST_F(PlayTest, TheWorldChatKeepsItsLatestLinesAndRefusesHostileOnes) {
    Client* poster = sample();
    ASSERT_TRUE(poster);
    for (size_t n = 0; n < server::game::WorldChat::MAX_LINES + 5; ++n) {
        now = kNow + uint32_t(n);
        ASSERT_TRUE(poster->ask(4402, worldLine("line " + std::to_string(n)), 4401)) << n;
    }
    // Too long, or not UTF-8: no line, and the connection stays.
    for (const std::string& bad : {std::string(server::game::WorldChat::MAX_LINE_BYTES + 1, 'x'), std::string("\xff\xfe")})
        poster->send(4402, worldLine(bad));
    settle(*poster);
    EXPECT_EQ(poster->countOf(4401), server::game::WorldChat::MAX_LINES + 5);
    EXPECT_TRUE(logged("world chat line not taken"));
    auto history = poster->ask<Socket::chatCmd::SCMD4400>(4400, Socket::MessageBody(), 4400);
    ASSERT_TRUE(history);
    auto texts = textsOf(*history);
    ASSERT_EQ(texts.size(), 3 + server::game::WorldChat::MAX_LINES);
    EXPECT_EQ(texts[3], "line 5");
    EXPECT_EQ(texts.back(), "line " + std::to_string(server::game::WorldChat::MAX_LINES + 4));
}

TEST_F(PlayTest, ChatLinesOutliveARestartOnTheSameDatabase) {
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    startServer(store);
    Client* poster = sample();
    ASSERT_TRUE(poster);
    ASSERT_TRUE(poster->ask(4402, worldLine("重启前的一句"), 4401));
    ASSERT_TRUE(poster->ask(1136, std::string("公会里的一句"), 1131));

    startServer(store);
    poster = sample();
    ASSERT_TRUE(poster);
    auto history = poster->ask<Socket::chatCmd::SCMD4400>(4400, Socket::MessageBody(), 4400);
    ASSERT_TRUE(history);
    EXPECT_EQ(textsOf(*history).back(), "重启前的一句");
    auto guild = poster->ask<Socket::guildCmd::SCMD1130>(1130, Int8(0), 1130);
    ASSERT_TRUE(guild);
    ASSERT_FALSE(guild->a_chatList.empty());
    EXPECT_EQ(guild->a_chatList.front()->d_content.value_or(""), "公会里的一句");
}

TEST_F(PlayTest, AGuildLineIsInTheListTheClientAsksForNext) {
    Client* member = sample();
    ASSERT_TRUE(member);
    auto before = member->ask<Socket::guildCmd::SCMD1130>(1130, Int8(0), 1130);
    ASSERT_TRUE(before);
    const size_t sampleLines = before->a_chatList.size();
    ASSERT_EQ(sampleLines, 7u);

    now = kNow + 10;
    auto said = member->ask<Socket::guildCmd::SCMD1131>(1136, std::string("今晚一起打公会首领"), 1131);
    ASSERT_TRUE(said);
    EXPECT_EQ(said->a_accountId, 100001);
    EXPECT_EQ(said->c_type->value, 0);
    EXPECT_EQ(said->g_time, kNow + 10);
    EXPECT_EQ(said->i_lev->value, 12);
    // The chat panel's send asks for the lines again: the new one leads them.
    auto after = member->ask<Socket::guildCmd::SCMD1130>(1130, Int8(0), 1130);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->a_chatList.size(), sampleLines + 1);
    EXPECT_EQ(after->a_chatList.front()->d_content.value_or(""), "今晚一起打公会首领");
    EXPECT_EQ(after->a_chatList[1]->d_content.value_or(""), before->a_chatList.front()->d_content.value_or(""));

    // A role without a guild has no lines and may not say one.
    Client* loner = join("stranger1", "any-token", "Brenna");
    ASSERT_TRUE(loner);
    auto none = loner->ask<Socket::guildCmd::SCMD1130>(1130, Int8(0), 1130);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->a_chatList.empty());
    auto refused = loner->ask<Socket::sysCmd::SCMD9002>(1136, std::string("有人吗"), 9002);
    ASSERT_TRUE(refused);
    EXPECT_EQ(loner->countOf(1131), 0u);
}

// The said lines of a client's guild chat (1130), newest first, as "name:text".
std::string saidLinesOf(Client& client) {
    auto lines = client.ask<Socket::guildCmd::SCMD1130>(1130, Int8(0), 1130);
    if (!lines) return "no lines";
    std::string out;
    for (const auto& line : lines->a_chatList)
        if (line && line->c_type->value == server::game::Guild::LINE_SAID)
            out += line->b0_name.value_or("") + ":" + line->d_content.value_or("") + " ";
    return out;
}

// The donation notices a client's guild shows (1155), as "name+devote".
std::string donationsOf(Client& client) {
    auto asked = std::make_shared<Socket::guildCmd::CCMD1155>();
    asked->a_showNoticNum = Int16(10);
    auto notices = client.ask<Socket::guildCmd::SCMD1155>(1155, asked, 1155);
    if (!notices) return "no notices";
    std::string out;
    for (const auto& notice : notices->a_guildNoticList)
        out += notice->a_accountName.value_or("") + "+" + std::to_string(notice->c_devote->value) + " ";
    return out;
}

// Chat lines, notice and donations of a guild founded here are the guild's, not each member's.
TEST_F(PlayTest, MembersOfAGuildFoundedHereShareItsChatNoticeAndDonations) {
    namespace guild = Socket::guildCmd;
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    startServer(store);
    Client* founder = join("founder", "t", "Founder");
    ASSERT_TRUE(founder);
    auto founding = std::make_shared<guild::CCMD1134>();
    founding->a_type = Int8(1);
    founding->b_name = "Oak Hall";
    founding->c_content = "";
    founding->d_icon = Int8(1);
    auto membership = founder->ask<guild::SCMD1100>(1134, founding, 1100);
    ASSERT_TRUE(membership);
    const int32_t hall = membership->a_guildId->value;
    // The sample role, who can pay a donation (a new role's purse cannot), leaves its guild to join.
    Client* member = sample();
    ASSERT_TRUE(member);
    auto leave = std::make_shared<guild::CCMD1135>();
    leave->a_exit = 0;
    ASSERT_TRUE(member->ask(1135, leave, 1135));
    auto apply = std::make_shared<guild::CCMD1121>();
    apply->a_guildId = Int16(hall);
    member->send(1121, apply);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return founder->countOf(1131) == 1; }))
        << "the application reaches the founder";
    const int32_t joinerId = founder->lastOf<guild::SCMD1131>(1131)->a_accountId;
    auto accept = std::make_shared<guild::CCMD1122>();
    accept->a_agreeList.clear();
    accept->a_agreeList.emplace_back(joinerId);
    ASSERT_TRUE(founder->ask(1122, accept, 1133));
    ASSERT_TRUE(testsupport::runLoopUntil(
        [&] { return member->countOf(1100) > 0 && member->lastOf<guild::SCMD1100>(1100)->a_guildId->value == hall; }));

    // A member's line is pushed to the founder, the founder's to the member; both read the same chat.
    const size_t founderLines = founder->countOf(1131);
    ASSERT_TRUE(member->ask(1136, std::string("Hi all"), 1131));
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return founder->countOf(1131) == founderLines + 1; }));
    EXPECT_EQ(founder->lastOf<guild::SCMD1131>(1131)->d_content.value_or(""), "Hi all");
    EXPECT_EQ(founder->lastOf<guild::SCMD1131>(1131)->b0_name.value_or(""), "奥德里克");
    const size_t memberLines = member->countOf(1131);
    ASSERT_TRUE(founder->ask(1136, std::string("Welcome"), 1131));
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return member->countOf(1131) == memberLines + 1; }));
    EXPECT_EQ(member->lastOf<guild::SCMD1131>(1131)->d_content.value_or(""), "Welcome");
    EXPECT_EQ(saidLinesOf(*member), "Founder:Welcome 奥德里克:Hi all ");
    EXPECT_EQ(saidLinesOf(*founder), "Founder:Welcome 奥德里克:Hi all ");

    // The founder's notice is what the member reads; the member's donation counts on the guild's record.
    auto notice = std::make_shared<guild::CCMD1154>();
    notice->a_contenStr = "Meet at dawn";
    auto record = founder->ask<guild::SCMD1110>(1154, notice, 1110);
    ASSERT_TRUE(record);
    const int32_t devote = record->k_guildDevote->value;
    auto donate = std::make_shared<guild::CCMD1150>();
    donate->a_type = Int8(2);
    auto donated = member->ask<guild::SCMD1110>(1150, donate, 1110);
    ASSERT_TRUE(donated);
    EXPECT_EQ(donated->k_guildDevote->value, devote + 30);
    EXPECT_EQ(donated->m_guildNotic.value_or(""), "Meet at dawn");
    EXPECT_EQ(founder->ask<guild::SCMD1110>(1110, Int8(0), 1110)->k_guildDevote->value, devote + 30);
    EXPECT_EQ(donationsOf(*founder), "奥德里克+30 ");
    EXPECT_EQ(donationsOf(*member), "奥德里克+30 ");

    // All of it is the guild's after a restart; the member comes back first.
    startServer(store);
    member = sample();
    ASSERT_TRUE(member);
    EXPECT_EQ(saidLinesOf(*member), "Founder:Welcome 奥德里克:Hi all ");
    EXPECT_EQ(donationsOf(*member), "奥德里克+30 ");
    auto info = member->ask<guild::SCMD1110>(1110, Int8(0), 1110);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->k_guildDevote->value, devote + 30);
    EXPECT_EQ(info->m_guildNotic.value_or(""), "Meet at dawn");
}

std::shared_ptr<Socket::welfareCmd::CCMD4016> luckyRun(int32_t pool, int32_t times) {
    auto run = std::make_shared<Socket::welfareCmd::CCMD4016>();
    run->a_type = Int8(static_cast<int8_t>(pool));
    run->b_times = Int8(static_cast<int8_t>(times));
    return run;
}

std::vector<int32_t> cellsOf(const Socket::welfareCmd::SCMD4016& result) {
    std::vector<int32_t> cells;
    for (const auto& hit : result.b_list) {
        EXPECT_EQ(hit->b_times->value, 1);
        cells.push_back(hit->a_id->value);
    }
    return cells;
}

// The sample pool: one free run, one run 30 diamonds, ten 280; cells 2 and 12 give
// diamonds (20, 50), 6 and 14 crystals (50, 100), 4 and 10 gold (1000, 2000), the odd
// cells items. The sample bag holds two lucky tickets (item 6002, world id 9).
TEST_F(PlayTest, TenLuckyDrawRunsLightTenCellsPaidFromThePurseAndTheAwardJoinsIt) {
    using server::game::LuckyDraw;
    Client* player = sample();
    ASSERT_TRUE(player);
    auto purse = player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purse);
    const uint32_t diamonds = purse->d_diamond, gold = purse->b_gold, crystals = purse->c_crystal;
    auto state = player->ask<Socket::welfareCmd::SCMD4015>(4015, Int8(1), 4015);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->c_run->value, 1);

    // Ten runs, one of them free and two paid with the tickets: 7 tenths of the ten-run price.
    auto ten = player->ask<Socket::welfareCmd::SCMD4016>(4016, luckyRun(1, 10), 4016);
    ASSERT_TRUE(ten);
    auto cells = cellsOf(*ten);
    ASSERT_EQ(cells.size(), 10u);
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end()) << "ten different cells";
    EXPECT_GE(cells.front(), 1);
    EXPECT_LE(cells.back(), 16);
    EXPECT_EQ(player->lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, diamonds - 196);
    auto used = player->lastOf<Socket::itemCmd::SCMD1202>(1202);
    ASSERT_TRUE(used);
    EXPECT_EQ(used->item_list, std::vector<int32_t>{9});
    // The amounts are those of the lit cells.
    const std::map<int32_t, int32_t> diamondCells = {{2, 20}, {12, 50}}, crystalCells = {{6, 50}, {14, 100}},
                                     goldCells = {{4, 1000}, {10, 2000}};
    auto sum = [&](const std::map<int32_t, int32_t>& of) {
        int32_t total = 0;
        for (int32_t cell : cells)
            if (auto it = of.find(cell); it != of.end()) total += it->second;
        return total;
    };
    EXPECT_EQ(ten->c_diamond->value, sum(diamondCells));
    EXPECT_EQ(ten->d_crystal->value, sum(crystalCells));
    EXPECT_EQ(ten->e_gold, sum(goldCells));

    // Taking the award puts the amounts into the purse once, and the state shows no free run.
    auto after = player->ask<Socket::welfareCmd::SCMD4015>(4017, Int8(1), 4015);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->c_run->value, 0);
    auto credited = player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    EXPECT_EQ(credited->d_diamond, diamonds - 196 + uint32_t(sum(diamondCells)));
    EXPECT_EQ(credited->c_crystal, crystals + uint32_t(sum(crystalCells)));
    EXPECT_EQ(credited->b_gold, gold + uint32_t(sum(goldCells)));
    // The item cells' items joined the bag with the award (at least two of any ten cells are odd).
    auto items = player->lastOf<Socket::itemCmd::SCMD1200>(1200);
    ASSERT_TRUE(items);
    EXPECT_FALSE(items->item_list.empty());
    const size_t bagChanges = player->countOf(1200);
    ASSERT_TRUE(player->ask(4017, Int8(1), 4015));
    EXPECT_EQ(player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500)->b_gold, credited->b_gold);
    EXPECT_EQ(player->countOf(1200), bagChanges) << "taken once";

    // One run now lights one cell; it takes a ticket when cell 3 (three tickets) was won, else the one-run price.
    const bool ticketsWon = std::count(cells.begin(), cells.end(), 3) == 1;
    auto one = player->ask<Socket::welfareCmd::SCMD4016>(4016, luckyRun(1, 1), 4016);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->b_list.size(), 1u);
    EXPECT_EQ(player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500)->d_diamond,
              credited->d_diamond - (ticketsWon ? 0 : 30));
    EXPECT_EQ(player->countOf(9002), 0u);
}

TEST_F(PlayTest, LuckyDrawRefusalsLeaveThePurseAlone) {
    using server::game::LuckyDraw;
    Client* player = join("stranger1", "any-token", "Brenna");  // a new role: 0 diamonds
    ASSERT_TRUE(player);
    auto purse = player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purse);
    ASSERT_LT(purse->d_diamond, 30u);
    struct Case {
        const char* what;
        int32_t pool, times, code;
    };
    const std::vector<Case> cases = {
        {"a pool without a state", 2, 1, LuckyDraw::CODE_REFUSED},
        {"neither one nor ten runs", 1, 3, LuckyDraw::CODE_REFUSED},
        {"ten runs the diamonds do not cover", 1, 10, LuckyDraw::CODE_NO_DIAMONDS},
    };
    for (const Case& c : cases) {
        auto error = player->ask<Socket::sysCmd::SCMD9002>(4016, luckyRun(c.pool, c.times), 9002);
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->a_ErrCode->value, c.code) << c.what;
    }
    // The free run is still there, and the runs its tickets pay; the one after them is not covered.
    ASSERT_TRUE(player->ask(4016, luckyRun(1, 1), 4016));
    const size_t refusals = player->countOf(9002);
    for (size_t n = 0; n < 5 && player->countOf(9002) == refusals; ++n) {
        player->send(4016, luckyRun(1, 1));
        settle(*player);
    }
    auto refused = player->lastOf<Socket::sysCmd::SCMD9002>(9002);
    ASSERT_EQ(player->countOf(9002), refusals + 1);
    EXPECT_EQ(refused->a_ErrCode->value, LuckyDraw::CODE_NO_DIAMONDS);
    EXPECT_EQ(player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500)->d_diamond, purse->d_diamond);
}

TEST_F(PlayTest, TheLuckyDrawIsTheRolesOwnAndOutlivesARestart) {
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    startServer(store);
    Client* player = sample();
    ASSERT_TRUE(player);
    auto first = player->ask<Socket::welfareCmd::SCMD4016>(4016, luckyRun(1, 10), 4016);
    ASSERT_TRUE(first);
    const auto firstCells = cellsOf(*first);

    // After a restart: no free run left, the award still waiting, and the next run is a new one.
    startServer(store);
    player = sample();
    ASSERT_TRUE(player);
    auto state = player->ask<Socket::welfareCmd::SCMD4015>(4015, Int8(1), 4015);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->c_run->value, 0);
    const uint32_t gold = player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500)->b_gold;
    ASSERT_TRUE(player->ask(4017, Int8(1), 4015));
    EXPECT_EQ(player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500)->b_gold,
              gold + uint32_t(first->e_gold));
    // The second run is drawn anew: one run at a time, its cells are not the first run's cells in order.
    std::vector<int32_t> next;
    for (size_t n = 0; n < 3; ++n) {
        auto one = player->ask<Socket::welfareCmd::SCMD4016>(4016, luckyRun(1, 1), 4016);
        ASSERT_TRUE(one) << n;
        next.push_back(cellsOf(*one).at(0));
    }
    EXPECT_NE(next, std::vector<int32_t>(firstCells.begin(), firstCells.begin() + 3));

    // A fresh server draws the same first cells for the same role.
    testsupport::TempDir other;
    startServer(other.path() + "/accounts.sqlite");
    player = sample();
    ASSERT_TRUE(player);
    auto again = player->ask<Socket::welfareCmd::SCMD4016>(4016, luckyRun(1, 10), 4016);
    ASSERT_TRUE(again);
    EXPECT_EQ(cellsOf(*again), firstCells);
}

namespace fight = Socket::minorFightCmd;

std::shared_ptr<fight::CCMD2100> battleAsk(int32_t kind, int32_t id) {
    auto request = std::make_shared<fight::CCMD2100>();
    request->a_type = Int8(static_cast<int8_t>(kind));
    request->b_id = id;
    request->c_turn = Int16(0);
    return request;
}

std::shared_ptr<fight::CCMD20000> walkAsk(int32_t copy) {
    auto walk = std::make_shared<fight::CCMD20000>();
    walk->cpoyId = Int16(static_cast<int16_t>(copy));
    walk->teamId = Int8(1);
    return walk;
}

// What a walk's gathering events give: diamonds, gold, and goods by definition.
struct Gathered {
    int64_t diamonds = 0, gold = 0;
    std::map<int32_t, int64_t> goods;
};
Gathered gatheredBy(const fight::SCMD20000& walk) {
    using server::game::Exploration;
    Gathered out;
    for (const auto& event : walk.c_events) {
        if (!event || !event->b_type || event->b_type->value != fight::SCMD20000Event::TYPE_GATHER) continue;
        for (const auto& gain : event->d_gain) {
            if (!gain || !gain->a_type || !gain->b_value) continue;
            if (gain->a_type->value == Exploration::GAIN_GOLD) out.gold += gain->b_value->value;
            if (gain->a_type->value == Exploration::GAIN_DIAMOND) out.diamonds += gain->b_value->value;
        }
        for (const auto& good : event->e_goods)
            if (good && good->a_goodsCfgId && good->b_num) out.goods[good->a_goodsCfgId->value] += good->b_num->value;
    }
    return out;
}
int64_t countOf(const fight::SCMD2003& result, int32_t good) {
    int64_t count = 0;
    for (const auto& row : result.k_goods)
        if (row && row->a_cfgId && row->a_cfgId->value == good) count += row->b_num;
    return count;
}

// The units of a record by owner: the player's heroes (id -> hit points) and the others' ids.
struct Sides {
    std::map<int32_t, int32_t> heroes;
    std::vector<int32_t> defenders;
};
Sides sidesOf(const fight::SCMD2100& record, int32_t account) {
    Sides sides;
    for (const auto& init : record.b_inits) {
        if (init->e_accountId == account)
            sides.heroes[init->b_battleId] = init->d_hp;
        else
            sides.defenders.push_back(init->b_battleId);
    }
    return sides;
}

// Hit points after a record's actions, from its inits.
std::map<int32_t, int32_t> afterActions(const fight::SCMD2100& record) {
    std::map<int32_t, int32_t> hp;
    for (const auto& init : record.b_inits) hp[init->b_battleId] = init->d_hp;
    for (const auto& action : record.c_actions)
        for (const auto& hit : action->e_hits) hp[hit->a_battleId] += hit->b_damageHp;
    return hp;
}

// The sample role's main team is heroes 1 (definition 101) and 2 (201).
TEST_F(PlayTest, AWalkAndItsBattlesShowTheRolesOwnLineUp) {
    Client* player = sample();
    ASSERT_TRUE(player);
    auto walk = player->ask<fight::SCMD20000>(2000, walkAsk(101), 2000);
    ASSERT_TRUE(walk);
    ASSERT_EQ(walk->a_attenders.size(), 2u);
    EXPECT_EQ(walk->a_attenders[0]->a_Id, 1);
    EXPECT_EQ(walk->a_attenders[0]->b_cfgId->value, 101);
    EXPECT_EQ(walk->a_attenders[0]->c_hp, 860);
    EXPECT_EQ(walk->a_attenders[1]->a_Id, 2);
    EXPECT_EQ(walk->a_attenders[1]->b_cfgId->value, 201);
    EXPECT_EQ(walk->a_attenders[1]->g_skills.size(), 3u);

    auto battle = player->ask<fight::SCMD2100>(2100, battleAsk(1, 1), 2100);
    ASSERT_TRUE(battle);
    const auto sides = sidesOf(*battle, 100001);
    EXPECT_EQ(sides.heroes, (std::map<int32_t, int32_t>{{1, 860}, {2, 686}}));
    EXPECT_EQ(sides.defenders, std::vector<int32_t>{1001});  // the data's monster
    EXPECT_EQ(battle->e_isWin->value, 1);
    const auto hp = afterActions(*battle);
    EXPECT_LT(hp.at(1001), 1);
    std::set<int32_t> actors;
    for (const auto& action : battle->c_actions) actors.insert(action->b_battleId);
    EXPECT_TRUE(actors.count(1) && actors.count(2)) << "both heroes act";
    // Asked again before the walk goes on (the client does when the first answer has not
    // come yet), it is the same battle, not a second one the heroes' hit points pay for.
    auto twice = player->ask<fight::SCMD2100>(2100, battleAsk(1, 1), 2100);
    ASSERT_TRUE(twice);
    EXPECT_EQ(sidesOf(*twice, 100001).heroes, sides.heroes);
    EXPECT_EQ(afterActions(*twice), hp);

    // The hand battle of the same walk starts from the hit points the first one left.
    auto hand = player->ask<fight::SCMD2100>(2100, battleAsk(2, 2), 2100);
    ASSERT_TRUE(hand);
    const auto handSides = sidesOf(*hand, 100001);
    EXPECT_EQ(handSides.heroes.at(1), hp.at(1));
    EXPECT_EQ(handSides.heroes.at(2), hp.at(2));
    EXPECT_EQ(hand->l_skill_cd.size(), 2u);

    // A new walk starts again from the heroes' own hit points.
    ASSERT_TRUE(player->ask(2000, walkAsk(101), 2000));
    auto again = player->ask<fight::SCMD2100>(2100, battleAsk(1, 1), 2100);
    ASSERT_TRUE(again);
    EXPECT_EQ(sidesOf(*again, 100001).heroes, sides.heroes);
    EXPECT_EQ(again->c_actions.size(), battle->c_actions.size()) << "the same battle each time";
    for (size_t n = 0; n < std::min(again->c_actions.size(), battle->c_actions.size()); ++n)
        EXPECT_EQ(again->c_actions[n]->e_hits[0]->b_damageHp, battle->c_actions[n]->e_hits[0]->b_damageHp) << n;
}

TEST_F(PlayTest, ABattleFollowsALineUpChange) {
    Client* player = sample();
    ASSERT_TRUE(player);
    // Hero 3 (definition 301) joins the main team.
    auto joining = std::make_shared<Socket::yinglingCmd::CCMD1515>();
    joining->a_mercId = 3;
    joining->b_state = Int8(1);
    player->send(1515, joining);
    auto walk = player->ask<fight::SCMD20000>(2000, walkAsk(101), 2000);
    ASSERT_TRUE(walk);
    ASSERT_EQ(walk->a_attenders.size(), 3u);
    EXPECT_EQ(walk->a_attenders[2]->b_cfgId->value, 301);
    auto battle = player->ask<fight::SCMD2100>(2100, battleAsk(1, 1), 2100);
    ASSERT_TRUE(battle);
    EXPECT_EQ(sidesOf(*battle, 100001).heroes.count(3), 1u);

    // A new role fights with its one hero.
    Client* newcomer = join("stranger1", "any-token", "Brenna");
    ASSERT_TRUE(newcomer);
    auto own = newcomer->ask<fight::SCMD2100>(2100, battleAsk(1, 1), 2100);
    ASSERT_TRUE(own);
    int32_t heroes = 0;
    for (const auto& init : own->b_inits)
        if (init->e_accountId != 0) {
            ++heroes;
            EXPECT_NE(init->e_accountId, 100001);
        }
    EXPECT_EQ(heroes, 1);
}

// The combat power is the main team's attack, defence and hit points: the sample role's
// heroes 1 (126, 105, 860) and 2 (157, 76, 686) make 2010.
TEST_F(PlayTest, TheCombatPowerFollowsTheTeamsStatsAndIsToldAtEachChange) {
    using Socket::yinglingCmd::SCMD1522;
    Client* player = sample();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->countOf(1522), 0u) << "nothing told before the client asks";
    auto power = player->ask<SCMD1522>(1522, std::make_shared<Socket::yinglingCmd::CCMD1522>(), 1522);
    ASSERT_TRUE(power);
    EXPECT_EQ(power->point, 2010);

    // Hero 1 wears the forge hammer (item 5, attack 10): the new power follows its stats.
    auto wear = std::make_shared<Socket::itemCmd::CCMD1203>();
    wear->a_role_id = 1;
    wear->b_item_id = 5;
    power = player->ask<SCMD1522>(1203, wear, 1522);
    ASSERT_TRUE(power);
    EXPECT_EQ(power->point, 2020);
    // Hero 3 (153, 136, 985) joins the main team.
    auto joining = std::make_shared<Socket::yinglingCmd::CCMD1515>();
    joining->a_mercId = 3;
    joining->b_state = Int8(1);
    power = player->ask<SCMD1522>(1515, joining, 1522);
    ASSERT_TRUE(power);
    EXPECT_EQ(power->point, 2020 + 153 + 136 + 985);
    // A change that leaves the team's stats alone tells nothing.
    const size_t told = player->countOf(1522);
    auto bench = std::make_shared<Socket::yinglingCmd::CCMD1515>();
    bench->a_mercId = 5;
    bench->b_state = Int8(2);
    player->send(1515, bench);
    settle(*player);
    EXPECT_EQ(player->countOf(1522), told);

    // Hero 1's emblem 31 (attack 12 a level, grade 1: a tenth more) rises from level 6 to 7:
    // 79 becomes 92, and the hero and the power follow.
    const int32_t attack = player->lastOf<Socket::yinglingCmd::SCMD1501>(1501)->a_mercList[0]->h_att;
    power = player->ask<SCMD1522>(1221, int32_t(31), 1522);
    ASSERT_TRUE(power);
    auto strengthened = player->lastOf<Socket::yinglingCmd::SCMD1501>(1501);
    ASSERT_TRUE(strengthened);
    ASSERT_EQ(strengthened->a_mercList.size(), 1u);
    EXPECT_EQ(strengthened->a_mercList[0]->a_mercId, 1u);
    EXPECT_EQ(strengthened->a_mercList[0]->h_att, attack + 13);
    EXPECT_EQ(power->point, 2020 + 153 + 136 + 985 + 13);

    // Another player sees the same figure; a new role's is that of its one hero.
    Client* newcomer = join("stranger1", "any-token", "Brenna");
    ASSERT_TRUE(newcomer);
    auto seen = newcomer->ask<Socket::yinglingCmd::SCMD1540>(1540, Socket::MessageBody(int32_t(100001)), 1540);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->c_point, 2020 + 153 + 136 + 985 + 13);
    auto own = newcomer->ask<SCMD1522>(1522, std::make_shared<Socket::yinglingCmd::CCMD1522>(), 1522);
    ASSERT_TRUE(own);
    ASSERT_TRUE(newcomer->ask(1500, std::make_shared<Socket::yinglingCmd::CCMD1500>(), 1500));
    auto stats = newcomer->lastOf<Socket::yinglingCmd::SCMD1501>(1501);
    ASSERT_TRUE(stats);
    ASSERT_EQ(stats->a_mercList.size(), 1u);
    const auto& hero = *stats->a_mercList[0];
    EXPECT_EQ(own->point, hero.h_att + hero.i_def + hero.e_maxHp);
}

// The team's anger starts at the run's entry (2002: 50 hundredths of a bar of 100) and
// each hero's action adds a quarter of the bar, told as notices of the attackers' team.
TEST_F(PlayTest, BattleRecordsCarryTheTeamsAngerAcrossTheRunsBattles) {
    Client* player = sample();
    ASSERT_TRUE(player);
    auto entry = player->ask<fight::SCMD2002>(2002, Int16(101), 2002);
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->e_maxAnger->value, 100);
    const int32_t start = entry->f_startAnger->value;
    ASSERT_TRUE(player->ask(2000, walkAsk(101), 2000));
    int32_t anger = start;
    for (int32_t id : {1, 2}) {
        auto battle = player->ask<fight::SCMD2100>(2100, battleAsk(1, id), 2100);
        ASSERT_TRUE(battle) << id;
        ASSERT_EQ(battle->f_names.size(), 1u);
        EXPECT_EQ(battle->f_names[0]->a_accountId, 100001);
        const int32_t team = battle->f_names[0]->c_TeamId->value;
        std::set<int32_t> stamps;
        for (const auto& action : battle->c_actions)
            if (action->b_battleId == 1 || action->b_battleId == 2) stamps.insert(action->a_timestamp->value);
        size_t notices = 0;
        for (const auto& notice : battle->g_otherNotice) {
            ASSERT_EQ(notice->b_type->value, fight::SCMD2100ON::TYPE_ANGER);
            EXPECT_EQ(notice->teamId(), team);
            EXPECT_TRUE(stamps.count(notice->a_timestamp->value)) << "a notice plays with a hero's action";
            anger += notice->angerChange();
            EXPECT_LE(anger, 100 * 100);
            ++notices;
        }
        // Every hero's action adds to the bar until it is full.
        size_t heroActions = 0;
        for (const auto& action : battle->c_actions) heroActions += action->b_battleId == 1 || action->b_battleId == 2;
        if (notices < heroActions) {
            EXPECT_EQ(anger, 100 * 100) << id;
        }
        if (id == 1) {
            ASSERT_GT(notices, 0u);
        }
    }
    // A new run starts again from its entry's anger.
    ASSERT_TRUE(player->ask(2002, Int16(101), 2002));
    ASSERT_TRUE(player->ask(2000, walkAsk(101), 2000));
    auto again = player->ask<fight::SCMD2100>(2100, battleAsk(1, 1), 2100);
    ASSERT_TRUE(again);
    ASSERT_FALSE(again->g_otherNotice.empty());
    EXPECT_EQ(again->g_otherNotice[0]->angerChange(), std::min(2500, 100 * 100 - start));
}

// The sample offers ultimate 11 with two free refreshes; its refresh answer offers 13.
// A paid refresh costs 20 diamonds (system value 65) of the role's 300.
TEST_F(PlayTest, SkillOffersRefreshForFreeThenForDiamondsAndALearnedSkillIsTheHeros) {
    using Offer = Socket::yinglingCmd::SCMD1530;
    Client* player = sample();
    ASSERT_TRUE(player);
    auto offer = player->ask<Offer>(1530, Socket::MessageBody(), 1530);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->a_aoyi_times->value, 2);
    EXPECT_EQ(offer->c_aoyi_id->value, 11);
    const std::vector<std::pair<int32_t, int32_t>> freeOnes = {{1, 13}, {0, 11}};
    for (const auto& [times, id] : freeOnes) {
        offer = player->ask<Offer>(1531, Int8(0), 1530);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->a_aoyi_times->value, times);
        EXPECT_EQ(offer->c_aoyi_id->value, id);
    }
    EXPECT_EQ(player->countOf(2500), 0u) << "free refreshes take nothing";
    // Paid ones until the diamonds run short: the purse before each offer.
    for (int32_t left = 280; left >= 0; left -= 20) {
        offer = player->ask<Offer>(1531, Int8(0), 1530);
        ASSERT_TRUE(offer) << left;
        auto purse = player->lastOf<Socket::economyCmd::SCMD2500>(2500);
        ASSERT_TRUE(purse);
        EXPECT_EQ(purse->d_diamond, uint32_t(left));
    }
    auto shortPurse = player->ask<Socket::sysCmd::SCMD9002>(1531, Int8(0), 9002);
    ASSERT_TRUE(shortPurse);
    EXPECT_EQ(shortPurse->a_ErrCode->value, GameServer::ERROR_NO_DIAMONDS);
    const int32_t offered = player->lastOf<Offer>(1530)->c_aoyi_id->value;

    // Hero 1 learns it: its record carries the skill, and nothing is offered after.
    offer = player->ask<Offer>(1533, int32_t(1), 1530);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->c_aoyi_id->value, 0);
    auto record = player->lastOf<Socket::yinglingCmd::SCMD1501>(1501);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->a_mercList.size(), 1u);
    EXPECT_EQ(record->a_mercList[0]->a_mercId, 1u);
    EXPECT_EQ(record->a_mercList[0]->s_aoyi_skill->value, offered);
    for (int32_t hero : {1, 77}) {
        auto refused = player->ask<Socket::sysCmd::SCMD9002>(hero == 1 ? 1533 : 1534, hero, 9002);
        ASSERT_TRUE(refused) << hero;
        EXPECT_EQ(refused->a_ErrCode->value, GameServer::ERROR_SKILL_REFUSED) << hero;
    }
    // The leader's offer is its own: hero 2 takes leader skill 33 in place of its own.
    ASSERT_TRUE(player->ask<Offer>(1534, int32_t(2), 1530));
    EXPECT_EQ(player->lastOf<Socket::yinglingCmd::SCMD1501>(1501)->a_mercList[0]->r_lead_skill->value, 33);
}

// Recipe 1 makes item 1008 of five 6001 and two 6002: the sample bag's stacks 8 and 9, exactly.
TEST_F(PlayTest, AnEquipmentCompositionTakesItsMaterialsAndGivesItsItemOnce) {
    using Socket::sysCmd::SCMD9002;
    Client* player = sample();
    ASSERT_TRUE(player);
    auto compose = [](int32_t recipe) {
        auto request = std::make_shared<Socket::itemCmd::CCMD1216>();
        request->id = Int16(static_cast<int16_t>(recipe));
        return request;
    };
    auto made = player->ask<Socket::itemCmd::SCMD1216>(1216, compose(1), 1216);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->is_success->value, 1008);
    auto removed = player->lastOf<Socket::itemCmd::SCMD1202>(1202);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->item_list, (std::vector<int32_t>{8, 9}));
    auto bag = player->ask<Socket::itemCmd::SCMD1200>(1200, std::make_shared<Socket::itemCmd::CCMD1200>(), 1200);
    ASSERT_TRUE(bag);
    size_t madeHeld = 0;
    for (const auto& item : bag->item_list) {
        EXPECT_NE(item->a_world_id, 8);
        EXPECT_NE(item->a_world_id, 9);
        madeHeld += item->b_cfg_id->value == 1008;
    }
    EXPECT_EQ(madeHeld, 1u);
    // The materials are gone: the same recipe again, and a recipe there is none of, are refused.
    for (int32_t recipe : {1, 99}) {
        auto refused = player->ask<SCMD9002>(1216, compose(recipe), 9002);
        ASSERT_TRUE(refused) << recipe;
        EXPECT_EQ(refused->a_ErrCode->value, GameServer::ERROR_COMPOSE_REFUSED) << recipe;
    }
}

// A hand fight of one hero whose second skill cools down three turns after use.
TEST(FightsTest, HandTurnsCarryEachSkillsCooldownAsTheSkillTableGivesIt) {
    server::game::SkillTurns turns;
    turns.rows[21] = {1, 3};
    server::game::Fights fights(100001, "奥德里克", turns);
    server::game::Fights::Hero hero;
    hero.id = 1;
    hero.cfg = 101;
    hero.level = 12;
    hero.hp = hero.maxHp = 5000;
    hero.attack = 10;
    hero.skills = {1, 21};
    fight::SCMD2100 data;
    data.i_type = Int8(2);
    data.b_inits.clear();
    auto monster = std::make_shared<fight::SCMD2100Init>();
    monster->b_battleId = 1002;
    monster->c_cfgId = Int16(3002);
    monster->d_hp = monster->g_maxHp = 100000;
    monster->e_accountId = 0;
    monster->f_lev = Int16(12);
    data.b_inits.push_back(monster);

    auto first = fights.battle(data, 2, {hero});
    ASSERT_TRUE(first);
    ASSERT_EQ(first->l_skill_cd.size(), 1u);
    EXPECT_EQ(first->l_skill_cd[0]->a_id, 1);
    EXPECT_EQ(first->l_skill_cd[0]->cd(1), 0);  // no row: ready
    EXPECT_EQ(first->l_skill_cd[0]->cd(2), 1);  // the table's starting turns
    EXPECT_EQ(first->k_next_turn->value, 2);

    auto choose = [](int32_t skill) {
        auto choice = std::make_shared<fight::CCMD2101>();
        choice->a_fight_id = 2;
        choice->b_list.clear();
        auto entry = std::make_shared<fight::CCMD2101Info>();
        entry->a_role_id = 1;
        entry->b_skill = skill;
        choice->b_list.push_back(entry);
        return choice;
    };
    struct Turn {
        int32_t skill, used, cd2;
    };
    // Chosen while cooling down, the first skill stands in; used, it cools for three turns.
    const std::vector<Turn> plan = {{21, 1, 0}, {21, 21, 3}, {21, 1, 2}, {1, 1, 1}, {1, 1, 0}, {21, 21, 3}};
    for (size_t n = 0; n < plan.size(); ++n) {
        std::string note;
        auto record = fights.turn(*choose(plan[n].skill), note);
        ASSERT_TRUE(record) << n;
        EXPECT_EQ(record->j_turn->value, int32_t(n) + 2);
        ASSERT_FALSE(record->c_actions.empty());
        EXPECT_EQ(record->c_actions.front()->c_skillId->value, plan[n].used) << n;
        EXPECT_EQ(record->l_skill_cd.at(0)->cd(2), plan[n].cd2) << n;
    }
    std::string note;
    auto other = std::make_shared<fight::CCMD2101>();
    other->a_fight_id = 9;
    EXPECT_FALSE(fights.turn(*other, note));
    EXPECT_NE(note.find("not running"), std::string::npos);
}

std::shared_ptr<fight::CCMD2003> resultAsk(int32_t copy) {
    auto request = std::make_shared<fight::CCMD2003>();
    request->a_copyId = Int16(static_cast<int16_t>(copy));
    return request;
}

// The sample trial: 2 of 5 paid tries used, no free one, a price of 0; its bosses fight in dungeons 101, 102, 201.
TEST_F(PlayTest, ATrialFightsResultSendsTheTrialsNewCountersAndADungeonRunDoesNot) {
    Client* player = sample();
    ASSERT_TRUE(player);
    // A run started from the dungeon chapters (they ask for the list) is the dungeon's.
    ASSERT_TRUE(player->ask(2005, Socket::MessageBody(), 2005));
    ASSERT_TRUE(player->ask(2001, Socket::MessageBody(), 2001));
    ASSERT_TRUE(player->ask(2000, walkAsk(101), 2000));
    ASSERT_TRUE(player->ask(2003, resultAsk(101), 2003));
    settle(*player);
    EXPECT_EQ(player->countOf(2007), 0u);

    // From the trial's page (it asks for the trial's state) the same dungeon's run is a trial fight.
    auto before = player->ask<Socket::bosstest::SCMD2005>(2005, Socket::MessageBody(), 2005);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->a_times->value, 2);
    ASSERT_TRUE(player->ask(2000, walkAsk(101), 2000));
    auto update = player->ask<Socket::bosstest::SCMD2007>(2003, resultAsk(101), 2007);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->a_times->value, 3);
    EXPECT_EQ(update->b_total_times->value, 5);
    EXPECT_EQ(update->c_free_times->value, 0);
    EXPECT_EQ(update->e_tiLi->value, player->lastOf<Socket::economyCmd::SCMD2500>(2500)->a_power->value);
    // A dungeon the trial does not fight in counts nothing; a reopened page shows the new figure.
    ASSERT_TRUE(player->ask(2003, resultAsk(103), 2003));
    settle(*player);
    EXPECT_EQ(player->countOf(2007), 1u);
    auto after = player->ask<Socket::bosstest::SCMD2005>(2005, Socket::MessageBody(), 2005);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->a_times->value, 3);
    EXPECT_EQ(after->e_bossList.size(), before->e_bossList.size());
}

// The trial lists the bosses the role opened: a new role none, until it runs the dungeon a boss
// is fought in (the sample table: boss 3 in dungeon 101), and the sample's first-data boss is
// announced to the sample role alone, once.
TEST_F(PlayTest, ATrialBossOpensWhenItsDungeonIsRunAndANewRoleStartsWithNone) {
    const auto bosses = [](const Socket::bosstest::SCMD2005& state) {
        std::vector<int32_t> out;
        for (const auto& boss : state.e_bossList) out.push_back(boss->a_bossId->value);
        return out;
    };
    Client* newcomer = join("stranger1", "any-token", "Brenna");
    ASSERT_TRUE(newcomer);
    ASSERT_TRUE(newcomer->ask(2010, Socket::MessageBody(), 2010));
    EXPECT_EQ(newcomer->countOf(2006), 0u);
    auto state = newcomer->ask<Socket::bosstest::SCMD2005>(2005, Socket::MessageBody(), 2005);
    ASSERT_TRUE(state);
    EXPECT_TRUE(bosses(*state).empty());
    ASSERT_TRUE(newcomer->ask(2001, Socket::MessageBody(), 2001));
    ASSERT_TRUE(newcomer->ask(2000, walkAsk(101), 2000));
    auto opened = newcomer->ask<Socket::bosstest::SCMD2006>(2003, resultAsk(101), 2006);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->a_bossId->value, 3);
    state = newcomer->ask<Socket::bosstest::SCMD2005>(2005, Socket::MessageBody(), 2005);
    ASSERT_TRUE(state);
    EXPECT_EQ(bosses(*state), (std::vector<int32_t>{3}));
    ASSERT_TRUE(newcomer->ask(2000, walkAsk(101), 2000));
    ASSERT_TRUE(newcomer->ask(2003, resultAsk(101), 2003));
    settle(*newcomer);
    EXPECT_EQ(newcomer->countOf(2006), 1u) << "an open boss opens once";

    Client* player = sample();
    ASSERT_TRUE(player);
    for (size_t n = 0; n < 2; ++n) ASSERT_TRUE(player->ask(2010, Socket::MessageBody(), 2010));
    EXPECT_EQ(player->countOf(2006), 1u);
    EXPECT_EQ(bosses(*player->lastOf<Socket::bosstest::SCMD2005>(2005)), (std::vector<int32_t>{12, 7, 3}));
}

// The level limit is the first dungeon not open to the role whose level it has not reached.
// The sample role (level 12) has every dungeon of the table open, even 201 (level 15) and 207
// (level 20): it meets no limit, where the data once said 102 at 15 to everyone.
TEST_F(PlayTest, TheDungeonLevelLimitIsTheFirstClosedDungeonAboveTheRolesLevel) {
    Client* player = sample();
    ASSERT_TRUE(player);
    player->send(2011, Socket::MessageBody());
    settle(*player);
    EXPECT_EQ(player->countOf(2011), 0u);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("no closed dungeon asks for more than level 12") != std::string::npos;
    }));

    struct Case {
        const char* what;
        int32_t level;
        std::set<int32_t> opened;
        int32_t copy;  // 0: no limit
    };
    server::game::DungeonLevels table;
    table.levels = {{101, 1}, {102, 5}, {201, 15}};
    for (const Case& c : {Case{"a new role", 1, {101}, 102}, Case{"102 reached", 5, {101}, 201},
                          Case{"102 open early", 1, {101, 102}, 201}, Case{"every level reached", 15, {101}, 0}}) {
        auto limit = table.limitFor(c.level, c.opened);
        EXPECT_EQ(limit ? limit->a_limitCopyId : 0, c.copy) << c.what;
        if (limit) {
            EXPECT_EQ(limit->b_limitLev->value, table.levels.at(c.copy)) << c.what;
        }
    }
}

// The sample's counted dungeons (quality 2) are 102 and 202, three runs each; a purchase adds one for 20 diamonds.
TEST_F(PlayTest, ACountedDungeonsRunsAreTakenByResultsRefusedAtNoneAndBought) {
    const auto left = [](const Socket::Message* message, int32_t copy) {
        const auto* runs = dynamic_cast<const fight::SCMD2013*>(message);
        if (!runs) return -1;
        for (const auto& entry : runs->d_list)
            if (entry->a_id == copy) return int32_t(entry->b_times->value);
        return -1;
    };
    Client* player = sample();
    ASSERT_TRUE(player);
    auto runs = player->ask<fight::SCMD2013>(2013, Socket::MessageBody(), 2013);
    ASSERT_TRUE(runs);
    EXPECT_EQ(left(runs.get(), 102), 3);
    EXPECT_EQ(left(runs.get(), 202), 3);
    EXPECT_EQ(left(runs.get(), 101), -1) << "an ordinary dungeon is not counted";
    for (int32_t n = 2; n >= 0; --n) {
        ASSERT_TRUE(player->ask(2000, walkAsk(102), 2000)) << n;
        auto after = player->ask<fight::SCMD2013>(2003, resultAsk(102), 2013);
        ASSERT_TRUE(after) << n;
        EXPECT_EQ(left(after.get(), 102), n);
    }
    const size_t walks = player->countOf(2000);
    auto refused = player->ask<Socket::sysCmd::SCMD9002>(2000, walkAsk(102), 9002);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->a_ErrCode->value, 2006) << "the client's offer to buy runs";
    settle(*player);
    EXPECT_EQ(player->countOf(2000), walks);

    const uint32_t diamonds = player->lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond;
    auto bought = player->ask<fight::SCMD2013>(2014, Socket::MessageBody(int32_t(102)), 2013);
    ASSERT_TRUE(bought);
    EXPECT_EQ(left(bought.get(), 102), 1);
    EXPECT_EQ(player->lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, diamonds - 20);
    ASSERT_TRUE(player->ask(2000, walkAsk(102), 2000));

    auto notSold = player->ask<Socket::sysCmd::SCMD9002>(2014, Socket::MessageBody(int32_t(101)), 9002);
    ASSERT_TRUE(notSold);
    EXPECT_EQ(notSold->a_ErrCode->value, GameServer::ERROR_RUNS_NOT_SOLD);
    for (uint32_t n = (diamonds - 20) / 20; n > 0; --n) ASSERT_TRUE(player->ask(2014, Socket::MessageBody(int32_t(202)), 2013));
    auto poor = player->ask<Socket::sysCmd::SCMD9002>(2014, Socket::MessageBody(int32_t(202)), 9002);
    ASSERT_TRUE(poor);
    EXPECT_EQ(poor->a_ErrCode->value, 107);
}

TEST(BossTrialTest, ATryIsFreeFirstThenPaidFromCrystalsAndDiamondsWhileAnyIsLeft) {
    struct Case {
        const char* what;
        int32_t times, total, free, consume;
        int64_t crystals, diamonds;
        bool counted;
        int64_t paidCrystals, paidDiamonds;
        int32_t timesAfter, freeAfter;
    };
    const std::vector<Case> cases = {
        {"a free try", 0, 5, 2, 40, 100, 100, true, 0, 0, 0, 1},
        {"paid in crystals", 1, 5, 0, 40, 100, 100, true, 40, 0, 2, 0},
        {"crystals short: the rest in diamonds", 1, 5, 0, 40, 10, 100, true, 10, 30, 2, 0},
        {"no limit", 9, -1, 0, 0, 0, 0, true, 0, 0, 10, 0},
        {"no try left", 5, 5, 0, 40, 100, 100, false, 0, 0, 5, 0},
        {"the price not covered", 1, 5, 0, 40, 10, 20, false, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Socket::bosstest::SCMD2005 start;
        start.a_times = Socket::Int32(c.times);
        start.b_totalTimes = Socket::Int32(c.total);
        start.c_freeTimes = Socket::Int32(c.free);
        start.d_consume = Socket::Int32(c.consume);
        server::game::BossTrial trial(&start, {}, {}, false);
        const auto done = trial.fought(c.crystals, c.diamonds);
        EXPECT_EQ(done.counted, c.counted) << c.what;
        EXPECT_EQ(done.crystals, c.paidCrystals) << c.what;
        EXPECT_EQ(done.diamonds, c.paidDiamonds) << c.what;
        const auto update = trial.update(60);
        EXPECT_EQ(update->a_times->value, c.timesAfter) << c.what;
        EXPECT_EQ(update->c_free_times->value, c.freeAfter) << c.what;
        EXPECT_EQ(update->d_consume->value, c.consume) << c.what;
    }
}

TEST_F(PlayTest, APlayerLookUpAnswersTheAskedRole) {
    Client* newcomer = join("stranger1", "any-token", "Brenna");
    ASSERT_TRUE(newcomer);
    const int32_t brenna = newcomer->lastOf<Socket::loginCmd::SCMD102>(102)->b_accountId->value;
    Client* player = sample();
    ASSERT_TRUE(player);
    using Viewed = Socket::yinglingCmd::SCMD1540;
    auto viewed = player->ask<Viewed>(1540, Socket::MessageBody(brenna), 1540);
    ASSERT_TRUE(viewed);
    EXPECT_EQ(viewed->f_name.value_or(""), "Brenna");
    ASSERT_EQ(viewed->a_mercList.size(), 1u);
    EXPECT_EQ(viewed->b_exList.size(), 1u);
    // The sample role seen by the new one: its six heroes.
    auto sampleSeen = newcomer->ask<Viewed>(1540, Socket::MessageBody(int32_t(100001)), 1540);
    ASSERT_TRUE(sampleSeen);
    EXPECT_EQ(sampleSeen->f_name.value_or(""), "奥德里克");
    EXPECT_EQ(sampleSeen->a_mercList.size(), 6u);
    // Players of the sample world are seen with their own line-up: 玛拉 (level 40) leads
    // with 月之先知 (302) at level 38, 120 + 12 × 37 attack; 科维娜 (level 14) with 秘法师.
    struct Listed {
        int32_t id;
        std::string name;
        int32_t roleLevel, heroes, lead, leadLevel, leadAttack;
    };
    for (const Listed& c : {Listed{200101, "玛拉", 40, 4, 302, 38, 564}, Listed{300011, "科维娜", 14, 2, 102, 13, 176}}) {
        auto seen = player->ask<Viewed>(1540, Socket::MessageBody(c.id), 1540);
        ASSERT_TRUE(seen) << c.id;
        EXPECT_EQ(seen->f_name.value_or(""), c.name);
        ASSERT_EQ(seen->a_mercList.size(), size_t(c.heroes)) << c.id;
        ASSERT_EQ(seen->b_exList.size(), size_t(c.heroes)) << c.id;
        for (const auto& hero : seen->a_mercList) EXPECT_LE(hero->c_lv->value, c.roleLevel) << c.id;
        EXPECT_EQ(seen->a_mercList[0]->b_mercCfgId->value, c.lead);
        EXPECT_EQ(seen->a_mercList[0]->c_lv->value, c.leadLevel);
        EXPECT_EQ(seen->b_exList[0]->h_att, c.leadAttack);
        int32_t sum = 0;
        for (const auto& stats : seen->b_exList) sum += stats->h_att + stats->i_def + stats->e_maxHp;
        EXPECT_EQ(seen->c_point, sum) << c.id << ": the power of what it shows";
    }
    // A player who is no role here and whom the data does not list: the data's look-up.
    auto rival = player->ask<Viewed>(1540, Socket::MessageBody(int32_t(123456)), 1540);
    ASSERT_TRUE(rival);
    EXPECT_EQ(rival->f_name.value_or(""), "劲敌阿登");
}

std::shared_ptr<Socket::bosstest::CCMD2009> sweepAsk(int32_t copy, int32_t times) {
    auto sweep = std::make_shared<Socket::bosstest::CCMD2009>();
    sweep->a_sceneId = Int16(static_cast<int16_t>(copy));
    sweep->b_groupId = Int8(0);
    sweep->c_times = Int8(static_cast<int8_t>(times));
    return sweep;
}

// Dungeon 102 is explored to 100% and costs 5 stamina; a run gives the gold of its wolves (100)
// and the data's 10 crystals, and its drops (1003, 6002) in turn. Its runs are counted (three):
// two bought make five, all of which the sweep takes.
TEST_F(PlayTest, ASweepCostsItsStaminaAndGivesItsAwardsTimesTheCount) {
    Client* player = sample();
    ASSERT_TRUE(player);
    for (int n = 0; n < 2; ++n) ASSERT_TRUE(player->ask(2014, Socket::MessageBody(int32_t(102)), 2013));
    auto purse = player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purse);
    ASSERT_TRUE(player->ask(2001, Socket::MessageBody(), 2001));
    auto result = player->ask<fight::SCMD2003>(2009, sweepAsk(102, 5), 2003);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->a_fightType->value, 2);
    EXPECT_EQ(result->e_gold, 500u);
    EXPECT_EQ(result->h1_exp, 350u);
    EXPECT_EQ(result->g_crystal, 50u);
    EXPECT_EQ(result->m_bossId, 0);
    std::map<int32_t, int32_t> drops;
    for (const auto& good : result->k_goods) drops[good->a_cfgId->value] += good->b_num;
    EXPECT_EQ(drops, (std::map<int32_t, int32_t>{{1003, 3}, {6002, 2}}));
    auto after = player->lastOf<Socket::economyCmd::SCMD2500>(2500);
    EXPECT_EQ(after->a_power->value, purse->a_power->value - 25);
    EXPECT_EQ(after->b_gold, purse->b_gold + 500);
    EXPECT_EQ(after->c_crystal, purse->c_crystal + 50);

    struct Case {
        const char* what;
        int32_t copy, times, code;
    };
    const std::vector<Case> cases = {
        {"a dungeon explored to 40%", 101, 1, GameServer::ERROR_SWEEP_REFUSED},
        {"no run", 102, 0, GameServer::ERROR_SWEEP_REFUSED},
        {"more stamina than is left", 102, 10, GameServer::ERROR_NO_STAMINA},
        {"more runs than are left", 102, 1, GameServer::ERROR_NO_RUNS},
    };
    for (const Case& c : cases) {
        auto error = player->ask<Socket::sysCmd::SCMD9002>(2009, sweepAsk(c.copy, c.times), 9002);
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->a_ErrCode->value, c.code) << c.what;
    }
    auto unchanged = player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    EXPECT_EQ(unchanged->a_power->value, after->a_power->value);
    EXPECT_EQ(unchanged->b_gold, after->b_gold);
}

}  // namespace

namespace {

// The sample role is at level 12 with 340 of 1200; a role made here starts at level 1 with 0 of 100.
// A result after a walk of dungeon 101 gives the gold (260) and experience (180) of the monsters of
// its two groups, the data's crystals (10), its first drop (1001) and what its walk gathered (120
// gold and two of item 1), and passes the levels its experience covers, each level passed giving
// its stamina; a result no walk led to gives nothing.
TEST_F(PlayTest, ADungeonResultGivesItsGoldAndExperienceAndTheRoleRisesByIt) {
    struct Case {
        const char* what;
        std::function<Client*()> join;
        bool walks;
        int32_t level, exp, total, stamina;
    };
    const std::vector<Case> cases = {
        {"the sample role", [&] { return sample(); }, true, 12, 520, 1200, 0},
        {"a new role", [&] { return join("newcomer1", "any-token", "Brenna"); }, true, 2, 80, 200, 52},
        {"no walk", [&] { return join("newcomer3", "any-token", "Cedric"); }, false, 1, 0, 100, 0},
    };
    for (const Case& c : cases) {
        Client* player = c.join();
        ASSERT_TRUE(player) << c.what;
        ASSERT_TRUE(player->ask(2001, Socket::MessageBody(), 2001)) << c.what;
        if (c.walks) {
            ASSERT_TRUE(player->ask(2000, walkAsk(101), 2000)) << c.what;
        }
        auto before = player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
        ASSERT_TRUE(before) << c.what;
        auto result = player->ask<fight::SCMD2003>(2003, resultAsk(101), 2003);
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->e_gold, c.walks ? 260u + 120u : 0u) << c.what;
        EXPECT_EQ(result->h1_exp, c.walks ? 180u : 0u) << c.what;
        ASSERT_EQ(result->k_goods.size(), c.walks ? 2u : 0u) << c.what;
        if (c.walks) {
            EXPECT_EQ(result->k_goods[0]->a_cfgId->value, 1001) << c.what;
            EXPECT_EQ(result->k_goods[0]->b_num, 1) << c.what;
            EXPECT_EQ(result->k_goods[1]->a_cfgId->value, 1) << c.what;
            EXPECT_EQ(result->k_goods[1]->b_num, 2) << c.what;
        }
        EXPECT_EQ(result->h2_levAfterAward->value, c.level) << c.what;
        EXPECT_EQ(result->h3_expAfterAward, uint32_t(c.exp)) << c.what;
        EXPECT_EQ(result->h4_expTotalAfterAward, uint32_t(c.total)) << c.what;
        // The top bar hears the purse, the new level and experience, and the role keeps them.
        settle(*player);
        auto purse = player->lastOf<Socket::economyCmd::SCMD2500>(2500);
        ASSERT_TRUE(purse) << c.what;
        EXPECT_EQ(purse->b_gold, before->b_gold + result->e_gold) << c.what;
        EXPECT_EQ(purse->c_crystal, before->c_crystal + result->g_crystal) << c.what;
        EXPECT_EQ(purse->a_power->value, before->a_power->value + c.stamina) << c.what;
        auto update = player->lastOf<Socket::loginCmd::SCMD103>(103);
        ASSERT_TRUE(update) << c.what;
        EXPECT_EQ(update->a_level->value, c.level) << c.what;
        EXPECT_EQ(update->b_currExp, uint32_t(c.exp)) << c.what;
        EXPECT_EQ(update->c_totalExp, uint32_t(c.total)) << c.what;
        auto role = player->ask<Socket::loginCmd::SCMD101>(101, std::make_shared<Socket::loginCmd::CCMD101>(), 101);
        ASSERT_TRUE(role) << c.what;
        EXPECT_EQ(role->c_level->value, c.level) << c.what;
        EXPECT_EQ(role->d_currExp, uint32_t(c.exp)) << c.what;
    }
}

// Titles follow the rankings' places: the sample role, far below the sample world's top, and a
// role made here hold none (WorldTest shows a role holding what its places give).
TEST_F(PlayTest, ANewRoleHasNoTitlesOfTheSampleRole) {
    struct Case {
        const char* what;
        std::function<Client*()> join;
        size_t titles;
    };
    const std::vector<Case> cases = {
        {"the sample role", [&] { return sample(); }, 0},
        {"a new role", [&] { return join("newcomer2", "any-token", "Brenna"); }, 0},
    };
    for (const Case& c : cases) {
        Client* player = c.join();
        ASSERT_TRUE(player) << c.what;
        auto titles = player->ask<Socket::title::SCMD4800>(4800, Socket::MessageBody(), 4800);
        ASSERT_TRUE(titles) << c.what;
        EXPECT_EQ(titles->a_myTitleLis.size(), c.titles) << c.what;
    }
}

// The daily counters come back at the server's day boundary (midnight of its clock), also when
// the server was stopped over it: stamina purchases (the VIP standing's count and the terms), a
// counted dungeon's runs, the boss trial's paid tries and the guild's donation of the day.
TEST_F(PlayTest, DailyCountersComeBackWithTheNextDay) {
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    startServer(store);
    const auto staminaGone = [](const Socket::vipCmd::SCMD500* vip) {
        if (!vip) return -2;
        for (const auto& p : vip->d_curPrivilege)
            if (p->a_type->value == 1) return p->c_gone;
        return -2;
    };
    const auto runsOf102 = [](const fight::SCMD2013* runs) {
        if (runs)
            for (const auto& entry : runs->d_list)
                if (entry->a_id == 102) return int32_t(entry->b_times->value);
        return -1;
    };
    auto donation = std::make_shared<Socket::guildCmd::CCMD1150>();
    donation->a_type = Int8(2);
    const uint32_t nextDay = (kNow / 86400 + 1) * 86400;

    Client* player = sample();
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->ask(2503, Socket::MessageBody(), 2503));
    EXPECT_EQ(staminaGone(player->ask<Socket::vipCmd::SCMD500>(500, Socket::MessageBody(), 500).get()), 2)
        << "one of the data's and one bought";
    auto donated = player->ask<Socket::guildCmd::SCMD1100>(1150, donation, 1100);
    ASSERT_TRUE(donated);
    EXPECT_EQ(donated->j_hasBuildGuild->value, 1);
    ASSERT_TRUE(player->ask(2000, walkAsk(102), 2000));
    EXPECT_EQ(runsOf102(player->ask<fight::SCMD2013>(2003, resultAsk(102), 2013).get()), 2);
    ASSERT_TRUE(player->ask(2005, Socket::MessageBody(), 2005));
    ASSERT_TRUE(player->ask(2000, walkAsk(101), 2000));
    auto tried = player->ask<Socket::bosstest::SCMD2007>(2003, resultAsk(101), 2007);
    ASSERT_TRUE(tried);
    EXPECT_EQ(tried->a_times->value, 3);

    now = nextDay - 1;
    EXPECT_EQ(staminaGone(player->ask<Socket::vipCmd::SCMD500>(500, Socket::MessageBody(), 500).get()), 2)
        << "the same day to its last second";

    now = nextDay;
    startServer(store);
    player = sample();
    ASSERT_TRUE(player);
    EXPECT_EQ(staminaGone(player->ask<Socket::vipCmd::SCMD500>(500, Socket::MessageBody(), 500).get()), 0);
    auto terms = player->ask<Socket::economyCmd::SCMD2502>(2502, Socket::MessageBody(), 2502);
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->a_ResultType->value, Socket::economyCmd::SCMD2502::RESULT_HAS_ENERGY);
    EXPECT_EQ(runsOf102(player->ask<fight::SCMD2013>(2013, Socket::MessageBody(), 2013).get()), 3);
    auto trial = player->ask<Socket::bosstest::SCMD2005>(2005, Socket::MessageBody(), 2005);
    ASSERT_TRUE(trial);
    EXPECT_EQ(trial->a_times->value, 0);
    auto state = player->ask<Socket::guildCmd::SCMD1100>(1100, Int8(0), 1100);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->j_hasBuildGuild->value, 0);
    donated = player->ask<Socket::guildCmd::SCMD1100>(1150, donation, 1100);
    ASSERT_TRUE(donated);
    EXPECT_EQ(donated->i_myDevote->value, state->i_myDevote->value + 30) << "the day's donation taken";
    // The day's missions start again with their chests, and the day counts as one more logged in.
    auto missions = player->ask<Socket::activeReward::SCMD601>(601, Socket::MessageBody(), 601);
    ASSERT_TRUE(missions);
    for (const auto& m : missions->b_activeList) EXPECT_EQ(m->c_hashFinishTimes->value, 0) << m->a_missionId->value;
    auto chests = player->ask<Socket::activeReward::SCMD602>(602, Socket::MessageBody(), 602);
    ASSERT_TRUE(chests);
    for (const auto& c : chests->bagList) EXPECT_EQ(c->c_bagStatus->value, 0) << c->a_needPoints->value;
    auto achievements = player->ask<Socket::chengjiu::SCMD2900>(2900, Socket::MessageBody(), 2900);
    ASSERT_TRUE(achievements);
    for (const auto& r : achievements->c_list)
        if (r->a_id->value == 4) EXPECT_EQ(r->c_currNum->value, 8) << "the data's seven days and this one";
}

// A gem tower challenge is fought in the stage's own scene by its heroes alone, and its
// result moves the role's stage on; the emblem tower's floor scene clears the current floor.
TEST_F(PlayTest, TowerChallengesFightInTheirOwnScenesAndMoveTheRolesTower) {
    Client* player = sample();
    ASSERT_TRUE(player);
    auto state = player->ask<Socket::gemcopyCmd::SCMD2300>(2300, Socket::MessageBody(), 2300);
    ASSERT_TRUE(state);
    const int32_t small = state->b_smallbout->value;
    auto challenge = std::make_shared<Socket::gemcopyCmd::CCMD2301>();
    challenge->setMercs({Socket::MercId(2)});
    auto granted = player->ask<Socket::gemcopyCmd::SCMD2301>(2301, challenge, 2301);
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->a_mapId, 180) << "the gem tower's scene, not a dungeon";
    ASSERT_TRUE(player->ask(2002, Int16(180), 2002));
    auto walk = player->ask<fight::SCMD20000>(2000, walkAsk(180), 2000);
    ASSERT_TRUE(walk);
    ASSERT_EQ(walk->a_attenders.size(), 1u) << "the chosen hero alone";
    EXPECT_EQ(walk->a_attenders.front()->a_Id, 2);
    auto after = player->ask<Socket::gemcopyCmd::SCMD2300>(2003, resultAsk(180), 2300);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->b_smallbout->value, small + 1);
    // The result gives the stage's award line ("太阳石×2、金币×500"), nothing of the data's
    // goods; the hero who fought takes the run's experience.
    auto won = player->lastOf<fight::SCMD2003>(2003);
    ASSERT_TRUE(won);
    const Gathered onTheWay = gatheredBy(*walk);
    EXPECT_EQ(onTheWay.gold + onTheWay.diamonds, 0) << "a tower's walk gathers nothing";
    EXPECT_TRUE(onTheWay.goods.empty());
    EXPECT_EQ(won->e_gold, 500u);
    EXPECT_EQ(won->f_diamond, 0u);
    EXPECT_EQ(won->g_crystal, 0u);
    EXPECT_TRUE(won->j_yl.empty());
    ASSERT_EQ(won->k_goods.size(), 1u);
    EXPECT_EQ(countOf(*won, 5001), 2);
    EXPECT_GT(won->p_role_exp, 0);
    EXPECT_EQ(uint32_t(won->p_role_exp), won->h1_exp);
    challenge->setMercs({});
    player->send(2301, challenge);
    auto refused = player->ask<Socket::sysCmd::SCMD9002>(106, Int8(0), 9002);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->b_Content.value_or(""), server::game::Tower::NO_HEROES);

    auto floor = player->ask<Socket::hzcopyCmd::SCMD2800>(2800, Int8(0), 2800);
    ASSERT_TRUE(floor);
    const int32_t at = floor->a_towerId;
    const int32_t pointsBefore = player->lastOf<Socket::hzcopyCmd::SCMD2801>(2801)->a_integral;
    ASSERT_TRUE(player->ask(2002, Int16(190), 2002));
    auto floorWalk = player->ask<fight::SCMD20000>(2000, walkAsk(190), 2000);
    ASSERT_TRUE(floorWalk);
    auto cleared = player->ask<Socket::hzcopyCmd::SCMD2800>(2003, resultAsk(190), 2800);
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->a_towerId, at + 1);
    const int32_t points = player->lastOf<Socket::hzcopyCmd::SCMD2801>(2801)->a_integral - pointsBefore;
    EXPECT_GT(points, 0);
    // The floor's result pays ten gold a point won, as the automatic run does, and its heroes
    // take the experience; the data's diamonds and goods are not the floor's.
    auto floorWon = player->lastOf<fight::SCMD2003>(2003);
    ASSERT_TRUE(floorWon);
    const Gathered onTheFloor = gatheredBy(*floorWalk);
    EXPECT_EQ(onTheFloor.gold + onTheFloor.diamonds, 0) << "a tower's walk gathers nothing";
    EXPECT_TRUE(onTheFloor.goods.empty());
    EXPECT_EQ(floorWon->e_gold, uint32_t(points * server::game::Tower::GOLD_PER_POINT));
    EXPECT_EQ(floorWon->f_diamond, 0u);
    EXPECT_TRUE(floorWon->k_goods.empty());
    EXPECT_EQ(uint32_t(floorWon->p_role_exp), floorWon->h1_exp);
}

// The automatic run's price (system value 155: 30 diamonds) leaves the purse the top bar
// shows, and the run starts at the floor the tower page shows; a second start while it runs
// is refused and costs nothing.
TEST_F(PlayTest, TheAutomaticRunIsPaidFromThePurseAndStartsAtTheTowersFloor) {
    Client* player = sample();
    ASSERT_TRUE(player);
    auto floor = player->ask<Socket::hzcopyCmd::SCMD2800>(2800, Int8(0), 2800);
    ASSERT_TRUE(floor);
    auto purse = player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purse);
    const uint32_t diamonds = purse->d_diamond;
    auto run = player->ask<Socket::gemcopyCmd::SCMD2015>(2016, Int8(1), 2015);
    ASSERT_TRUE(run);
    ASSERT_FALSE(run->a_list.empty());
    EXPECT_EQ(run->a_list.front()->a_floor->value, floor->a_towerId);
    settle(*player);
    EXPECT_EQ(player->lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, diamonds - 30);
    player->send(2016, Int8(1));
    auto refused = player->ask<Socket::sysCmd::SCMD9002>(106, Int8(0), 9002);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->b_Content.value_or(""), "自动挑战正在进行中。");
    auto after = player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->d_diamond, diamonds - 30);
}

// The arena's server place is the role's server's place in the server ranking, which lists every
// server of the group once: the standing and the ranking agree for either server the role logs in to.
// The role's own row is on that server with its power and level, and so are its guild's members.
TEST_F(PlayTest, TheArenaServerPlaceIsTheRolesServersPlaceInTheServerRanking) {
    using namespace Socket::arena;
    using server::game::valueOf;
    for (int16_t serverId : {int16_t(1), int16_t(2)}) {
        Client* player = join("player100001", "local-token-100001", "", serverId);
        ASSERT_TRUE(player) << "server " << serverId;
        auto standing = player->ask<SCMD5100>(5100, std::make_shared<CCMD5100>(), 5100);
        auto servers = player->ask<SCMD5103>(5103, std::make_shared<CCMD5103>(), 5103);
        auto people = player->ask<SCMD5102>(5102, std::make_shared<CCMD5102>(), 5102);
        ASSERT_TRUE(standing && servers && people);
        std::vector<int32_t> listed;
        int32_t position = 0;
        for (size_t n = 0; n < servers->a_infoList.size(); ++n) {
            const auto& row = servers->a_infoList[n];
            EXPECT_EQ(valueOf(row->a_rank), int32_t(n + 1));
            ASSERT_EQ(row->b_serverList.size(), 1u);
            listed.push_back(valueOf(row->b_serverList.front()->a_serverID));
            if (listed.back() == serverId) position = int32_t(n + 1);
        }
        EXPECT_EQ(listed.size(), std::set<int32_t>(listed.begin(), listed.end()).size()) << "each server once";
        EXPECT_EQ(std::set<int32_t>(listed.begin(), listed.end()), (std::set<int32_t>{1, 2}));
        EXPECT_EQ(valueOf(standing->b_rankServer), position) << "server " << serverId;
        const SCMD5102Node* own = nullptr;
        for (const auto& row : people->a_infoList)
            if (valueOf(row->b_playerID) == 100001) own = row.get();
        ASSERT_TRUE(own);
        EXPECT_EQ(valueOf(own->g_serverID), serverId);
        EXPECT_EQ(valueOf(own->a_rank), valueOf(standing->a_rank));
        auto power = player->ask<Socket::yinglingCmd::SCMD1522>(1522, std::make_shared<Socket::yinglingCmd::CCMD1522>(), 1522);
        ASSERT_TRUE(power);
        EXPECT_EQ(valueOf(own->e_battlePoint), power->point) << "the power shown everywhere";
        EXPECT_EQ(valueOf(own->f_level), 12);
        // The members of the role's guild (the sample's 银橡林) play on its server.
        const auto world = GameData::load(kData).world;
        size_t mates = 0;
        for (const auto& row : people->a_infoList) {
            const auto* other = world.find(valueOf(row->b_playerID));
            if (!other || other->guild != "银橡林") continue;
            ++mates;
            EXPECT_EQ(valueOf(row->g_serverID), serverId) << other->name;
        }
        EXPECT_GT(mates, 0u);
    }
    // A role made here has neither place nor row: its server place is still its login server's.
    for (int16_t serverId : {int16_t(1), int16_t(2)}) {
        Client* fresh = join("fresh" + std::to_string(serverId), "any-token", serverId == 1 ? "新来者" : "后来者", serverId);
        ASSERT_TRUE(fresh) << "server " << serverId;
        auto standing = fresh->ask<SCMD5100>(5100, std::make_shared<CCMD5100>(), 5100);
        auto servers = fresh->ask<SCMD5103>(5103, std::make_shared<CCMD5103>(), 5103);
        ASSERT_TRUE(standing && servers);
        EXPECT_LE(valueOf(standing->a_rank), 0);
        int32_t position = 0;
        for (size_t n = 0; n < servers->a_infoList.size(); ++n)
            if (valueOf(servers->a_infoList[n]->b_serverList.front()->a_serverID) == serverId) position = int32_t(n + 1);
        EXPECT_GT(position, 0) << "server " << serverId;
        EXPECT_EQ(valueOf(standing->b_rankServer), position) << "server " << serverId;
    }
}

// The arena's other players are those of the sample world, each once, with its name, level and
// power; the rivals and the records name them as the ranking does.
TEST_F(PlayTest, TheArenaRanksTheSampleWorldsPlayersEachOnceAsTheyAreEverywhere) {
    using namespace Socket::arena;
    using server::game::valueOf;
    Client* player = sample();
    ASSERT_TRUE(player);
    auto people = player->ask<SCMD5102>(5102, std::make_shared<CCMD5102>(), 5102);
    auto rivals = player->ask<SCMD5101>(5101, std::make_shared<CCMD5101>(), 5101);
    auto records = player->ask<SCMD5104>(5104, std::make_shared<CCMD5104>(), 5104);
    ASSERT_TRUE(people && rivals && records);
    const auto world = GameData::load(kData).world;
    std::set<std::string> names;
    std::map<int32_t, const SCMD5102Node*> byId;
    int32_t place = 0;
    for (const auto& row : people->a_infoList) {
        EXPECT_EQ(valueOf(row->a_rank), ++place) << "no gap";
        EXPECT_TRUE(names.insert(row->c_playerName.value_or("")).second) << row->c_playerName.value_or("");
        byId[valueOf(row->b_playerID)] = row.get();
        if (valueOf(row->b_playerID) == 100001) continue;
        const auto* other = world.find(valueOf(row->b_playerID));
        ASSERT_TRUE(other) << valueOf(row->b_playerID);
        EXPECT_EQ(row->c_playerName.value_or(""), other->name);
        EXPECT_EQ(valueOf(row->f_level), other->level) << other->name;
        EXPECT_EQ(valueOf(row->e_battlePoint), other->power) << other->name;
        EXPECT_EQ(valueOf(row->d_ylCfgID), other->best().hero) << other->name;
    }
    EXPECT_EQ(people->a_infoList.size(), world.players().size() + 1);
    ASSERT_FALSE(rivals->a_infoList.empty());
    for (const auto& rival : rivals->a_infoList) {
        ASSERT_TRUE(byId.count(valueOf(rival->b_playerID)));
        const auto* row = byId[valueOf(rival->b_playerID)];
        EXPECT_EQ(rival->c_playerName.value_or(""), row->c_playerName.value_or(""));
        EXPECT_EQ(valueOf(rival->e_battle_point), valueOf(row->e_battlePoint));
        EXPECT_EQ(valueOf(rival->g_serverID), valueOf(row->g_serverID));
    }
    ASSERT_FALSE(records->b_infoList.empty());
    for (const auto& record : records->b_infoList) {
        const bool attacked = valueOf(record->a_challengerID) == 100001;
        const int32_t id = attacked ? valueOf(record->d_challengeID) : valueOf(record->a_challengerID);
        ASSERT_TRUE(byId.count(id)) << id;
        EXPECT_EQ((attacked ? record->e_challengeName : record->b_challengerName).value_or(""),
                  byId[id]->c_playerName.value_or(""));
        EXPECT_EQ(valueOf(attacked ? record->f_challengeServerID : record->c_challengerServerID),
                  valueOf(byId[id]->g_serverID));
        // A rival who came out ahead (beat the role, or held against it) stands above it, one it beat below.
        const bool ahead = attacked != (valueOf(record->g_isSucc) == 1);
        EXPECT_EQ(valueOf(byId[id]->a_rank) < valueOf(byId[100001]->a_rank), ahead) << byId[id]->c_playerName.value_or("");
    }
}

// Another role of this server stands in a new role's arena and world boss ranking once, as its own
// state has it: renamed and with a stronger team, the sample role shows its home page's power, the
// power of its own row of the fight-point ranking, and its name and level.
TEST_F(PlayTest, AnotherRolesArenaAndWorldBossRowsFollowItsOwnState) {
    using server::game::valueOf;
    Client* player = sample();
    Client* newcomer = join("stranger1", "any-token", "Brenna");
    ASSERT_TRUE(player && newcomer);
    // Asked once before the change, so that neither ranking is only made from the role at its first answer.
    ASSERT_TRUE(newcomer->ask(5102, std::make_shared<Socket::arena::CCMD5102>(), 5102));
    ASSERT_TRUE(newcomer->ask(2405, Int8(0), 2405));
    auto rename = std::make_shared<Socket::loginCmd::CCMD114>();
    rename->a_nickName = "奥德林";
    rename->b_isNoticeWorld = Int8(0);
    ASSERT_TRUE(player->ask(114, rename, 114));
    auto joining = std::make_shared<Socket::yinglingCmd::CCMD1515>();
    joining->a_mercId = 3;
    joining->b_state = Int8(1);
    ASSERT_TRUE(player->ask(1515, joining, 1500));
    auto home = player->ask<Socket::yinglingCmd::SCMD1522>(1522, std::make_shared<Socket::yinglingCmd::CCMD1522>(), 1522);
    auto fightPoints = player->ask<Socket::rankCmd::SCMD1305>(1305, Socket::MessageBody::Int16(0), 1305);
    ASSERT_TRUE(home && fightPoints);
    ASSERT_GE(fightPoints->c_myRank, 1);
    const int32_t power = fightPoints->d_rankList[size_t(fightPoints->c_myRank - 1)]->g_point;
    EXPECT_EQ(power, home->point);
    EXPECT_NE(power, 5210) << "the data's figure";

    auto people = newcomer->ask<Socket::arena::SCMD5102>(5102, std::make_shared<Socket::arena::CCMD5102>(), 5102);
    ASSERT_TRUE(people);
    size_t rows = 0;
    for (const auto& row : people->a_infoList) {
        if (valueOf(row->b_playerID) != 100001) continue;
        ++rows;
        EXPECT_EQ(row->c_playerName.value_or(""), "奥德林");
        EXPECT_EQ(valueOf(row->f_level), 12);
        EXPECT_EQ(valueOf(row->e_battlePoint), power);
    }
    EXPECT_EQ(rows, 1u) << "the arena ranking";

    auto bosses = newcomer->ask<Socket::airbossCmd::SCMD2405>(2405, Int8(0), 2405);
    ASSERT_TRUE(bosses);
    rows = 0;
    for (const auto& row : bosses->a_ranks) {
        if (row->a_accountId != 100001) continue;
        ++rows;
        EXPECT_EQ(row->b_name.value_or(""), "奥德林");
        EXPECT_EQ(valueOf(row->d_lev), 12);
    }
    EXPECT_EQ(rows, 1u) << "the world boss ranking";
}

// The payout is the next start of the closed period (system value 170, 3:00 on the local clock):
// the time shown and the time left to it agree at any clock time, and it moves on a day once passed.
TEST_F(PlayTest, TheArenaPayoutIsTheNextStartOfTheClosedPeriod) {
    using namespace Socket::arena;
    using server::game::valueOf;
    Client* player = sample();
    ASSERT_TRUE(player);
    const auto payoutAt = [&](uint32_t at) {
        now = at;
        auto standing = player->ask<SCMD5100>(5100, std::make_shared<CCMD5100>(), 5100);
        return standing ? int64_t(valueOf(standing->c_rewardTime)) : int64_t(-1);
    };
    const auto localClock = [](int64_t at) {
        const time_t t = time_t(at);
        std::tm local{};
        localtime_r(&t, &local);
        return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    };
    const int64_t first = payoutAt(kNow);
    EXPECT_GT(first, int64_t(kNow));
    EXPECT_LE(first - kNow, 25 * 3600);
    EXPECT_EQ(localClock(first), 3 * 3600);
    // An hour later (or a minute before it) the same payout, an hour (a minute) nearer.
    const uint32_t later = first - kNow > 3600 ? kNow + 3600 : uint32_t(first - 60);
    EXPECT_EQ(payoutAt(later), first);
    EXPECT_EQ(payoutAt(uint32_t(first - 1)), first);
    const int64_t next = payoutAt(uint32_t(first));
    EXPECT_GT(next, first) << "the payout passed: the next day's";
    EXPECT_LE(next - first, 25 * 3600);
    EXPECT_EQ(localClock(next), 3 * 3600);
}

// One name means one boss: the attack bosses and the world boss each stand for a monster group of
// their own, so no group's name is shown for two bosses of different blood.
TEST_F(PlayTest, EveryBossShownHasAMonsterGroupOfItsOwn) {
    Client* player = sample();
    ASSERT_TRUE(player);
    auto attack = player->ask<Socket::bossAttackCmd::SCMD2207>(2207, Int8(0), 2207);
    auto world = player->ask<Socket::airbossCmd::SCMD2401>(2401, Socket::MessageBody(), 2401);
    ASSERT_TRUE(attack && world);
    std::map<int32_t, std::string> groupNames;
    server::game::forEachServedRow(kData + "/" + server::game::DungeonAwards::GROUPS, [&](const runtime::Value& row) {
        groupNames[row.get("id").toInt()] = row.get("name").toString();
    });
    std::map<std::string, int32_t> bossOfName;
    const auto shown = [&](int32_t group, int32_t boss) {
        ASSERT_TRUE(groupNames.count(group)) << "boss " << boss << " names group " << group;
        const auto [it, added] = bossOfName.emplace(groupNames[group], boss);
        EXPECT_TRUE(added) << groupNames[group] << " names bosses " << it->second << " and " << boss;
    };
    ASSERT_GE(attack->a_recordList.size(), 2u);
    for (const auto& boss : attack->a_recordList) shown(boss->b_mgId, boss->a_bossId);
    shown(world->b_mongId, -world->a_bossId);
}

// The world boss's score shows the award row of the role's own place, and its cool-down is the
// role's last fight's: a fight inside it is refused, the answer's end follows the fight granted.
TEST_F(PlayTest, TheWorldBossShowsTheRolesOwnPlaceAwardAndCoolsDownFromItsLastFight) {
    Client* player = sample();
    ASSERT_TRUE(player);
    auto score = player->ask<Socket::airbossCmd::SCMD2404>(2404, Int8(0), 2404);
    ASSERT_TRUE(score);
    EXPECT_EQ(score->b_rank, 3);
    ASSERT_EQ(score->c_rankGets.size(), 1u);
    EXPECT_EQ(score->c_rankGets.front()->a_id, 5001) << "the row of places 2 to 3, not the first place's";
    EXPECT_EQ(score->c_rankGets.front()->b_num, 5);
    // The other rows are players of the sample world, shown as everywhere else.
    auto ranking = player->ask<Socket::airbossCmd::SCMD2405>(2405, Int8(0), 2405);
    ASSERT_TRUE(ranking);
    const auto world = GameData::load(kData).world;
    for (const auto& row : ranking->a_ranks) {
        if (row->a_accountId == 100001) continue;
        const auto* other = world.find(row->a_accountId);
        ASSERT_TRUE(other) << row->a_accountId;
        EXPECT_EQ(row->b_name.value_or(""), other->name);
        EXPECT_EQ(server::game::valueOf(row->d_lev), other->level) << other->name;
        EXPECT_EQ(server::game::valueOf(row->c_headId), other->head) << other->name;
    }

    auto cooling = player->ask<Socket::airbossCmd::SCMD2406>(2406, Int8(0), 2406);
    ASSERT_TRUE(cooling);
    now = std::max(now, cooling->a_cdtime);
    ASSERT_TRUE(player->ask(2402, 9, 2402));
    EXPECT_EQ(player->lastOf<Socket::airbossCmd::SCMD2406>(2406)->a_cdtime, now + server::game::WorldBoss::COOLDOWN_SECONDS);
    ASSERT_TRUE(player->ask(2002, Int16(171), 2000));
    ASSERT_TRUE(player->ask(2403, 9, 2403));
    const uint32_t fought = now;
    now = fought + server::game::WorldBoss::COOLDOWN_SECONDS - 1;
    auto refused = player->ask<Socket::sysCmd::SCMD9002>(2402, 9, 9002);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->b_Content.value_or(""), server::game::WorldBoss::COOLING);
    auto told = player->ask<Socket::airbossCmd::SCMD2406>(2406, Int8(0), 2406);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->a_cdtime, fought + server::game::WorldBoss::COOLDOWN_SECONDS) << "a refusal starts none";
    now = fought + server::game::WorldBoss::COOLDOWN_SECONDS;
    EXPECT_TRUE(player->ask(2402, 9, 2402)) << "granted once the cool-down is over";
}

// The world boss is fought in its own scene outside the cool-down, and the fight's merit
// and gold are the role's; the arena's fight counts the day's arena mission.
TEST_F(PlayTest, AWorldBossFightAndAnArenaFightChangeTheRolesStateAndTheDaysMissions) {
    Client* player = sample();
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->ask(2401, Socket::MessageBody(), 2401));
    player->send(2402, 9);
    auto cooling = player->ask<Socket::sysCmd::SCMD9002>(106, Int8(0), 9002);
    ASSERT_TRUE(cooling);
    EXPECT_EQ(cooling->b_Content.value_or(""), server::game::WorldBoss::COOLING);
    auto cleared = player->ask<Socket::airbossCmd::SCMD2406>(2407, Int8(0), 2406);
    ASSERT_TRUE(cleared);
    EXPECT_LE(cleared->a_cdtime, now);
    auto score = player->ask<Socket::airbossCmd::SCMD2404>(2404, Int8(0), 2404);
    ASSERT_TRUE(score);
    auto scene = player->ask<Socket::airbossCmd::SCMD2402>(2402, 9, 2402);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->a_copyId, 171);
    EXPECT_GT(player->lastOf<Socket::airbossCmd::SCMD2406>(2406)->a_cdtime, now);
    ASSERT_TRUE(player->ask(2002, Int16(171), 2000)) << "the fight's steps come with the entry";
    const uint32_t gold = player->lastOf<Socket::economyCmd::SCMD2500>(2500)->b_gold;
    auto earned = player->ask<Socket::airbossCmd::SCMD2403>(2403, 9, 2403);
    ASSERT_TRUE(earned);
    EXPECT_GT(earned->a_gongxun, 0);
    EXPECT_EQ(player->lastOf<Socket::economyCmd::SCMD2500>(2500)->b_gold, gold + uint32_t(earned->b_gold));
    auto raised = player->ask<Socket::airbossCmd::SCMD2404>(2404, Int8(0), 2404);
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->a_gongxun, score->a_gongxun + earned->a_gongxun);
    auto boss = player->ask<Socket::airbossCmd::SCMD2401>(2401, Socket::MessageBody(), 2401);
    ASSERT_TRUE(boss);
    EXPECT_LT(boss->c_curBlood, 640000);

    const auto arenaDone = [&] {
        auto missions =
            player->ask<Socket::activeReward::SCMD601>(601, std::make_shared<Socket::activeReward::CCMD601>(), 601);
        for (const auto& info : missions ? missions->b_activeList : decltype(missions->b_activeList){})
            if (info->a_missionId->value == 4) return int32_t(info->c_hashFinishTimes->value);
        return -1;
    };
    const int32_t before = arenaDone();
    ASSERT_GE(before, 0);
    ASSERT_TRUE(player->ask(5101, std::make_shared<Socket::arena::CCMD5101>(), 5101));
    player->send(5108, std::make_shared<Socket::arena::CCMD5108>());
    auto rivals = player->ask<Socket::arena::SCMD5101>(5101, std::make_shared<Socket::arena::CCMD5101>(), 5101);
    ASSERT_TRUE(rivals && !rivals->a_infoList.empty());
    auto ask = std::make_shared<Socket::arena::CCMD5105>();
    ask->a_rank = rivals->a_infoList.front()->a_rank;
    ask->b_isUseDiamond = Int8(0);
    auto arenaScene = player->ask<Socket::arena::SCMD5105>(5105, ask, 5105);
    ASSERT_TRUE(arenaScene);
    ASSERT_TRUE(player->ask(2002, Int16(arenaScene->a_sceneId->value), 5104));
    EXPECT_EQ(arenaDone(), before + 1);
}

// The Warden's Ember Fang (world id 61, level 3, 40 of the 120 its level needs) eats
// a Treasure Tome (65, 100 experience) and rises; a wash of type 2 costs the diamonds
// of game parameter 144 and keeps the locked attribute. What the bag says follows both.
TEST_F(PlayTest, AStrengthenedTreasureRisesByWhatItAteAndAWashIsPaidFromThePurse) {
    Client* player = sample();
    ASSERT_TRUE(player);
    auto feed = std::make_shared<Socket::itemCmd::CCMD1241>();
    feed->a_id = 61;
    auto tome = std::make_shared<Socket::yinglingCmd::SCMD1502Merc>();
    tome->a_mercId = 65;
    feed->b_list = {tome};
    auto attackOf = [&] {
        auto stats = player->lastOf<Socket::yinglingCmd::SCMD1501>(1501);
        for (const auto& hero : stats ? stats->a_mercList : decltype(stats->a_mercList){})
            if (hero && hero->a_mercId == 1) return hero->h_att;
        return -1;
    };
    const size_t told = player->countOf(1501);
    auto done = player->ask<Socket::itemCmd::SCMD1222>(1241, feed, 1222);
    ASSERT_TRUE(done);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return player->countOf(1501) > told; })) << "the wearer's stats";
    EXPECT_EQ(done->is_success->value, 1);
    EXPECT_EQ(player->lastOf<Socket::itemCmd::SCMD1202>(1202)->item_list, std::vector<int32_t>{65});
    auto bag = player->ask<Socket::itemCmd::SCMD1200>(1200, std::make_shared<Socket::itemCmd::CCMD1200>(), 1200);
    ASSERT_TRUE(bag);
    std::shared_ptr<Socket::itemCmd::SCMDItemBase> fang;
    for (const auto& item : bag->item_list) {
        EXPECT_NE(item->a_world_id, 65);
        if (item->a_world_id == 61) fang = item;
    }
    ASSERT_TRUE(fang);
    EXPECT_EQ(fang->g_strong->value, 4);
    EXPECT_EQ(fang->j_exp, 20);
    // The tome is gone: eating it again is refused.
    auto refused = player->ask<Socket::sysCmd::SCMD9002>(1241, feed, 9002);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->a_ErrCode->value, server::game::Treasures::CODE_REFUSED);
    // The Great Tome (67, 500) raises it once more: kind 1, quality 3 gives 12 attack a level.
    const int32_t attack = attackOf();
    tome->a_mercId = 67;
    ASSERT_TRUE(player->ask<Socket::itemCmd::SCMD1222>(1241, feed, 1222));
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return attackOf() == attack + 12; })) << attackOf() << " " << attack;
    EXPECT_EQ(player->lastOf<Socket::itemCmd::SCMD1200>(1200)->item_list[0]->g_strong->value, 5);

    auto purse = player->ask<Socket::economyCmd::SCMD2500>(2500, Socket::MessageBody(), 2500);
    ASSERT_TRUE(purse);
    const uint32_t diamonds = purse->d_diamond;
    auto wash = std::make_shared<Socket::itemCmd::CCMD1242>();
    wash->a_id = 61;
    wash->b_type = Int8(2);
    wash->c_isComfit = Int8(1);
    auto lock = std::make_shared<Socket::itemCmd::CCMD1242Info>();
    lock->a_id = Int8(fang->i_attri[1]->type->value);
    lock->b_type = Int16(fang->i_attri[1]->value->value);
    wash->d_list = {lock};
    ASSERT_TRUE(player->ask<Socket::itemCmd::SCMD1222>(1242, wash, 1222));
    // 30 for the wash, 20 for one lock (the sample's tables).
    EXPECT_EQ(player->lastOf<Socket::economyCmd::SCMD2500>(2500)->d_diamond, diamonds - 50);
    auto washed = player->lastOf<Socket::itemCmd::SCMD1200>(1200);
    ASSERT_TRUE(washed);
    ASSERT_EQ(washed->item_list.size(), 1u);
    EXPECT_EQ(washed->item_list[0]->i_attri[1]->value->value, fang->i_attri[1]->value->value);
    EXPECT_EQ(washed->item_list[0]->g_strong->value, 5);
}

}  // namespace

namespace {

namespace copyMsg = Socket::minorFightCmd;

// One walk and result of a dungeon; the result, or null when the walk is refused.
std::shared_ptr<copyMsg::SCMD2003> runDungeon(Client& player, int32_t copy) {
    const size_t walks = player.countOf(2000), refusals = player.countOf(9002);
    player.send(2000, walkAsk(copy));
    if (!testsupport::runLoopUntil([&] { return player.countOf(2000) > walks || player.countOf(9002) > refusals; }) ||
        player.countOf(2000) == walks)
        return nullptr;
    return player.ask<copyMsg::SCMD2003>(2003, resultAsk(copy), 2003);
}

// A run of the newest ordinary chapter dungeon open to the role that lets it in (a
// counted dungeon's runs run out), as a player goes on; null when none does.
std::shared_ptr<copyMsg::SCMD2003> runNewest(Client& player, const std::set<int32_t>& open) {
    for (const int32_t copy : {202, 201, 103, 102, 101})
        if (open.count(copy))
            if (auto result = runDungeon(player, copy)) return result;
    return nullptr;
}

std::set<int32_t> listed(const Client& player) {
    std::set<int32_t> open;
    for (const auto& got : player.got)
        if (auto list = std::dynamic_pointer_cast<copyMsg::SCMD2001>(got.message))
            for (const auto& row : list->a_copyList) open.insert(row->a_copyId->value);
    return open;
}

// A role made here starts with its opening battles and the first chapter dungeon its level
// reaches (101; 102 asks for level 5, told as the level limit); a level reached opens the
// dungeons it reaches, each pushed as a list of one unexplored dungeon, with the next limit.
// Played as a new player plays, on the newest dungeon open, it reaches level 5 (equipment)
// within eight runs and level 10 within thirty, on the stamina it has and the levels give.
TEST_F(PlayTest, ANewRolesDungeonsOpenWithItsLevelAndItsFirstRunsBringItToEquipment) {
    Client* player = join("newcomer1", "any-token", "Brenna");
    ASSERT_TRUE(player);
    auto list = player->ask<copyMsg::SCMD2001>(2001, Socket::MessageBody(), 2001);
    ASSERT_TRUE(list);
    std::set<int32_t> open;
    for (const auto& row : list->a_copyList) open.insert(row->a_copyId->value);
    EXPECT_EQ(open, (std::set<int32_t>{10000, 10001, 101}));
    auto limit = player->ask<copyMsg::SCMD2011>(2011, Socket::MessageBody(), 2011);
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->a_limitCopyId, 102);
    EXPECT_EQ(limit->b_limitLev->value, 5);

    int32_t level = 1, runs = 0, atFive = 0, atTen = 0;
    while (runs < 30 && level < 10) {
        const size_t lists = player->countOf(2001);
        auto result = runNewest(*player, listed(*player));
        // A walk the stamina does not cover is refused: the role never needs to buy any.
        ASSERT_TRUE(result) << "run " << runs + 1 << " at level " << level;
        ++runs;
        const int32_t now = result->h2_levAfterAward->value;
        settle(*player);
        if (now >= 5 && level < 5) {
            atFive = runs;
            ASSERT_EQ(player->countOf(2001), lists + 1);
            auto opened = player->lastOf<copyMsg::SCMD2001>(2001);
            ASSERT_EQ(opened->a_copyList.size(), 1u);
            EXPECT_EQ(opened->a_copyList[0]->a_copyId->value, 102);
            EXPECT_EQ(opened->a_copyList[0]->b_explorationStatus->value, 0);
            auto next = player->lastOf<copyMsg::SCMD2011>(2011);
            EXPECT_NE(next->a_limitCopyId, 102);
        }
        if (now >= 10) atTen = runs;
        level = now;
    }
    EXPECT_GT(atFive, 0);
    EXPECT_LE(atFive, 8);
    EXPECT_GT(atTen, 0);
    EXPECT_LE(atTen, 30);
    // The list the client asks for again names what opened.
    auto again = player->ask<copyMsg::SCMD2001>(2001, Socket::MessageBody(), 2001);
    std::set<int32_t> now;
    for (const auto& row : again->a_copyList) now.insert(row->a_copyId->value);
    EXPECT_TRUE(now.count(102) && now.count(103) && now.count(107));
}

// Each won run of a dungeon gives its next drop in turn (101: 1001, then 6001), into the bag
// before the result shows it, and the turn is the role's: it goes on after a restart.
TEST_F(PlayTest, ADungeonsDropsComeInTurnIntoTheBagAndTheTurnOutlivesARestart) {
    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    startServer(store);
    Client* player = join("newcomer1", "any-token", "Brenna");
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->ask(2001, Socket::MessageBody(), 2001));
    auto first = runDungeon(*player, 101);
    ASSERT_TRUE(first);
    // The drop comes first, then what the walk gathered (two of item 1).
    ASSERT_EQ(first->k_goods.size(), 2u);
    EXPECT_EQ(first->k_goods[0]->a_cfgId->value, 1001);
    auto bag = player->lastOf<Socket::itemCmd::SCMD1200>(1200);
    ASSERT_TRUE(bag);
    std::set<int32_t> changed;
    for (const auto& item : bag->item_list) changed.insert(item->b_cfg_id->value);
    EXPECT_EQ(changed, (std::set<int32_t>{1001, 1}));

    startServer(store);
    player = join("newcomer1", "any-token");
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->ask(2001, Socket::MessageBody(), 2001));
    auto second = runDungeon(*player, 101);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->k_goods.size(), 2u);
    EXPECT_EQ(second->k_goods[0]->a_cfgId->value, 6001);
    auto whole = player->ask<Socket::itemCmd::SCMD1200>(1200, std::make_shared<Socket::itemCmd::CCMD1200>(), 1200);
    ASSERT_TRUE(whole);
    std::set<int32_t> held;
    for (const auto& item : whole->item_list) held.insert(item->b_cfg_id->value);
    EXPECT_EQ(held, (std::set<int32_t>{1001, 6001, 1}));
}

// A won run's experience is the role's and each hero's who fought: the hero list, its stats
// and the result's level-up rows agree. The run's dropped hero joins the roster beside the
// line-up; a result without a walk raises no one.
TEST_F(PlayTest, AWonRunRaisesTheHeroesWhoFoughtByItsExperienceAndItsDroppedHeroJoinsTheRoster) {
    namespace yl = Socket::yinglingCmd;
    Client* player = join("newcomer1", "any-token", "Brenna");
    ASSERT_TRUE(player);
    const auto heroes = [&] { return player->ask<yl::SCMD1500>(1500, std::make_shared<yl::CCMD1500>(), 1500); };
    auto before = heroes();
    ASSERT_TRUE(before);
    ASSERT_EQ(before->a_mercList.size(), 1u);
    const yl::SCMD1500Info lead = *before->a_mercList[0];
    const auto attackOf = [&](uint32_t id) {
        auto stats = player->lastOf<yl::SCMD1501>(1501);
        for (const auto& record : stats ? stats->a_mercList : decltype(stats->a_mercList){})
            if (record && record->a_mercId == id) return record->h_att;
        return -1;
    };
    ASSERT_TRUE(player->ask(2001, Socket::MessageBody(), 2001));
    const int32_t attackBefore = attackOf(lead.a_mercId);

    auto result = runDungeon(*player, 101);
    ASSERT_TRUE(result);
    EXPECT_GT(result->p_role_exp, 0);
    EXPECT_EQ(uint32_t(result->p_role_exp), result->h1_exp) << "the heroes take what the role takes";
    auto after = heroes();
    ASSERT_TRUE(after);
    ASSERT_EQ(after->a_mercList.size(), 2u);
    const auto& raised = *after->a_mercList[0];
    ASSERT_EQ(raised.a_mercId, lead.a_mercId);
    EXPECT_GT(raised.c_lv->value, lead.c_lv->value);
    ASSERT_EQ(result->j_levUpYl.size(), 1u);
    EXPECT_EQ(result->j_levUpYl[0]->a_mercCfgId->value, lead.b_mercCfgId->value);
    EXPECT_EQ(result->j_levUpYl[0]->b_levPre->value, lead.c_lv->value);
    EXPECT_EQ(result->j_levUpYl[0]->c_levNext->value, raised.c_lv->value);
    if (attackBefore >= 0) EXPECT_GT(attackOf(lead.a_mercId), attackBefore) << "the stats follow the level";
    ASSERT_EQ(result->j_yl.size(), 1u);
    EXPECT_EQ(result->j_yl[0]->a_cfgId->value, 201);
    const auto& dropped = *after->a_mercList[1];
    EXPECT_EQ(dropped.b_mercCfgId->value, 201);
    EXPECT_EQ(dropped.d_chuzhan ? dropped.d_chuzhan->value : 0, 0) << "outside the line-up";

    auto unwalked = player->ask<copyMsg::SCMD2003>(2003, resultAsk(101), 2003);
    ASSERT_TRUE(unwalked);
    EXPECT_EQ(unwalked->p_role_exp, 0);
    EXPECT_TRUE(unwalked->j_levUpYl.empty());
    auto still = heroes();
    ASSERT_TRUE(still);
    EXPECT_EQ(still->a_mercList[0]->c_lv->value, raised.c_lv->value);
    EXPECT_EQ(still->a_mercList[0]->f_exp, raised.f_exp);
}

// A new role's fight task (2) stays open until its first won dungeon fight: its hand-in is
// refused before. That one win completes the task, counts the day's fight mission (1) and the
// battles achievement (1) together, and the task is handed in after it.
TEST_F(PlayTest, ANewRolesFirstWinCompletesItsFightTaskWithTheDaysMissionAndTheAchievement) {
    namespace task = Socket::taskCmd;
    Client* player = join("newcomer1", "any-token", "Brenna");
    ASSERT_TRUE(player);
    const auto progress = [](const task::SCMD1703& list, int32_t id) {
        for (const auto& r : list.a_received)
            if (r && r->a_taskId->value == id) return int32_t(r->b_nowCount->value);
        return -1;
    };
    const auto mission = [&] {
        auto missions =
            player->ask<Socket::activeReward::SCMD601>(601, std::make_shared<Socket::activeReward::CCMD601>(), 601);
        for (const auto& m : missions ? missions->b_activeList : decltype(missions->b_activeList){})
            if (m->a_missionId->value == 1) return int32_t(m->c_hashFinishTimes->value);
        return -1;
    };
    const auto battles = [&] {
        auto list = player->ask<Socket::chengjiu::SCMD2900>(2900, Socket::MessageBody(), 2900);
        for (const auto& r : list ? list->c_list : decltype(list->c_list){})
            if (r->a_id->value == 1) return int32_t(r->c_currNum->value);
        return -1;
    };
    const auto handIn = [&] {
        auto ask = std::make_shared<task::CCMD1701>();
        ask->a_taskId = Int16(2);
        const size_t refusals = player->countOf(9002), done = player->countOf(1701);
        player->send(1701, ask);
        settle(*player);
        if (player->countOf(1701) > done) return std::string("handed in");
        return player->countOf(9002) > refusals ? player->lastOf<Socket::sysCmd::SCMD9002>(9002)->b_Content.value_or("")
                                                : std::string("no answer");
    };
    auto tasks = player->ask<task::SCMD1703>(1703, std::make_shared<task::CCMD1703>(), 1703);
    ASSERT_TRUE(tasks);
    EXPECT_EQ(progress(*tasks, 2), 0);
    EXPECT_EQ(mission(), 0);
    EXPECT_EQ(battles(), 0);
    EXPECT_EQ(handIn(), "这个任务还没有完成。");

    ASSERT_TRUE(player->ask(2001, Socket::MessageBody(), 2001));
    auto result = runDungeon(*player, 101);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->b_isWin->value, 1);
    settle(*player);
    auto told = player->lastOf<task::SCMD1705>(1705);
    ASSERT_TRUE(told);
    ASSERT_EQ(told->a_taskArr.size(), 1u);
    EXPECT_EQ(told->a_taskArr[0]->a_taskId->value, 2) << "the fight task is told last";
    EXPECT_EQ(told->a_taskArr[0]->b_nowCount->value, 1);
    EXPECT_EQ(mission(), 1);
    EXPECT_EQ(battles(), 1);
    EXPECT_EQ(handIn(), "handed in");
}

// The summon task (3) follows the fight task's hand-in; the home page's task line reads its
// progress, which the role's first summon completes and pushes at once.
TEST_F(PlayTest, ANewRolesFirstSummonCompletesTheSummonTask) {
    namespace task = Socket::taskCmd;
    Client* player = join("newcomer1", "any-token", "Brenna");
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->ask(2001, Socket::MessageBody(), 2001));
    auto won = runDungeon(*player, 101);
    ASSERT_TRUE(won);
    ASSERT_EQ(won->b_isWin->value, 1);
    auto handIn = std::make_shared<task::CCMD1701>();
    handIn->a_taskId = Int16(2);
    ASSERT_TRUE(player->ask(1701, handIn, 1701));
    settle(*player);

    auto summon = std::make_shared<Socket::yinglingCmd::CCMD1514>();
    summon->a_type = Int8(1);
    const size_t before = player->countOf(1705);
    ASSERT_TRUE(player->ask(1514, summon, 1514));
    settle(*player);
    ASSERT_EQ(player->countOf(1705), before + 1);
    auto told = player->lastOf<task::SCMD1705>(1705);
    ASSERT_EQ(told->a_taskArr.size(), 1u);
    EXPECT_EQ(told->a_taskArr[0]->a_taskId->value, 3);
    EXPECT_EQ(told->a_taskArr[0]->b_nowCount->value, 1);
}

}  // namespace

namespace {

// Served dungeon tables written into a data folder: binary tables of rows by key
// (a key shared by several rows holds them as a list), and the drop table's XML.
void writeTable(const std::string& folder, const char* path,
                const std::vector<std::pair<int32_t, runtime::Value>>& rows) {
    auto dict = std::make_shared<runtime::Dictionary>();
    std::map<int32_t, std::vector<runtime::Value>> byKey;
    for (const auto& [key, value] : rows) byKey[key].push_back(value);
    for (const auto& [key, values] : byKey)
        dict->set(runtime::Value(key), values.size() == 1 ? values[0] : runtime::Value::array(values));
    runtime::ByteArray bytes;
    runtime::writeObject(bytes, runtime::Value(dict));
    const auto file = std::filesystem::path(folder) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data().data()), std::streamsize(bytes.length()));
}

runtime::Value row(std::initializer_list<std::pair<const std::string, runtime::Value>> fields) {
    return runtime::Value::object(fields);
}

// A chapter dungeon's run gives the experience and gold of the monsters of every group placed
// in it (a monster the table lacks gives nothing) and its drops in turn; another dungeon has no
// award; a monster giving less than nothing stops the start, naming the table.
TEST(DungeonAwardsTest, AChapterDungeonGivesItsGroupsMonstersAndItsDropsInTurn) {
    using server::game::DungeonAwards;
    testsupport::TempDir dir;
    const std::string folder = dir.path();
    writeTable(folder, DungeonAwards::MONSTERS,
               {{1, row({{"id", 1}, {"exp", 10}, {"gold", 3}})}, {2, row({{"id", 2}, {"exp", 25}, {"gold", 7}})}});
    writeTable(folder, DungeonAwards::GROUPS,
               {{1, row({{"id", 1}, {"monsterList", "1,1,2"}})}, {2, row({{"id", 2}, {"monsterList", "2,0,9"}})}});
    writeTable(folder, DungeonAwards::PLACEMENTS,
               {{101, row({{"id", 101}, {"mgId", 1}})},
                {101, row({{"id", 101}, {"mgId", 2}})},
                {150, row({{"id", 150}, {"mgId", 1}})}});
    std::filesystem::create_directories((std::filesystem::path(folder) / DungeonAwards::DROPS).parent_path());
    std::ofstream(std::filesystem::path(folder) / DungeonAwards::DROPS)
        << R"(<data><item id="101" merc="201,0,401" goods="1001,0,6001"/><item id="150" goods="7"/></data>)";
    server::game::DungeonLevels chapters;
    chapters.levels = {{101, 1}, {102, 5}};
    const DungeonAwards table = DungeonAwards::load(folder, chapters);
    const auto* award = table.of(101);
    ASSERT_TRUE(award);
    EXPECT_EQ(award->exp, 10 + 10 + 25 + 25);
    EXPECT_EQ(award->gold, 3 + 3 + 7 + 7);
    EXPECT_EQ(award->goods, (std::vector<int32_t>{1001, 6001}));
    EXPECT_EQ(award->heroes, (std::vector<int32_t>{201, 401}));
    EXPECT_EQ(table.dropOf(101, 0), 1001);
    EXPECT_EQ(table.dropOf(101, 1), 6001);
    EXPECT_EQ(table.dropOf(101, 2), 1001);
    ASSERT_TRUE(table.of(102));  // a chapter dungeon without groups or drops gives nothing
    EXPECT_EQ(table.of(102)->exp, 0);
    EXPECT_EQ(table.dropOf(102, 0), 0);
    EXPECT_FALSE(table.of(150));  // not a chapter's: its feature's data decide

    auto result = std::make_shared<Socket::minorFightCmd::SCMD2003>();
    result->g_crystal = 10;
    ASSERT_TRUE(table.give(*result, 101, 1, 3));
    EXPECT_EQ(result->h1_exp, 210u);
    EXPECT_EQ(result->e_gold, 60u);
    EXPECT_EQ(result->g_crystal, 10u);
    ASSERT_EQ(result->k_goods.size(), 2u);
    EXPECT_EQ(result->k_goods[0]->a_cfgId->value, 6001);
    EXPECT_EQ(result->k_goods[0]->b_num, 2);
    EXPECT_EQ(result->k_goods[1]->a_cfgId->value, 1001);
    EXPECT_EQ(result->k_goods[1]->b_num, 1);
    EXPECT_EQ(result->p_role_exp, 210) << "each hero who fought takes the monsters' experience";
    ASSERT_EQ(result->j_yl.size(), 2u) << "one hero a run, in turn";
    EXPECT_EQ(result->j_yl[0]->a_cfgId->value, 401);
    EXPECT_EQ(result->j_yl[0]->b_num, 2);
    EXPECT_EQ(result->j_yl[1]->a_cfgId->value, 201);
    EXPECT_EQ(result->j_yl[1]->b_num, 1);
    EXPECT_FALSE(table.give(*result, 150, 0, 1));
    EXPECT_EQ(result->h1_exp, 210u);

    writeTable(folder, DungeonAwards::MONSTERS, {{1, row({{"id", 1}, {"exp", -5}})}});
    try {
        DungeonAwards::load(folder, chapters);
        ADD_FAILURE() << "a monster of negative experience was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("copy_monster.cfg"), std::string::npos) << e.what();
    }
}

}  // namespace
