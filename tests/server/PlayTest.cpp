// The local game server answering from what the player did: chat lines that come
// back and stay, the lucky draw's runs, battles of the player's own line-up and
// the boss trial after a fight. Clients are the client's own connection on the
// generated sample data.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/CommandMap.h"
#include "net/Socket/FrameReader.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/chatCmd/CCMD4402.h"
#include "net/Socket/chatCmd/SCMD4400.h"
#include "net/Socket/chatCmd/SCMD4401.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/SCMD100.h"
#include "net/Socket/loginCmd/SCMD102.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/Socket.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "server/game/GameData.h"
#include "server/game/GameServer.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TempDir.h"

namespace {

using common::BaseData::Int16;
using common::BaseData::Int8;
using server::game::GameData;
using server::game::GameServer;

const std::string kData = VELMORA_SERVER_DATA;
constexpr uint32_t kNow = 1500000000;

// One client connection and what it received, decoded into the client's classes
// (several at once: the client's own connection object is one per process).
struct Client : Socket::FrameReader::Sink {
    struct Got {
        int32_t id;
        std::shared_ptr<Socket::Message> message;
    };
    Client() { socket->addEventListener(runtime::ProgressEvent::SOCKET_DATA, runtime::Listener(this, &Client::read)); }
    ~Client() override { socket->close(); }
    void read() {
        socket->readAll(chunk);
        reader.feed(chunk.data(), chunk.size(), *this);
    }
    void onFrame(uint16_t id, uint16_t, const uint8_t* body, size_t size) override {
        const auto& map = Socket::CommandMap::getInstance();
        runtime::ByteArray bytes(body, size);
        if (map.isNeedUnCompress(id)) bytes.uncompress(1 << 20);
        std::shared_ptr<Socket::Message> message;
        if (const auto* info = map.classOf(id)) {
            Socket::MessageCodec::DecodeResult result;
            message = Socket::MessageCodec::decodeNew(*info, bytes.data().data(), bytes.length(), result);
        }
        got.push_back({id, message});
    }
    void send(uint32_t id, const Socket::MessageBody& body) {
        std::vector<uint8_t> frame;
        Socket::MessageCodec::encodeFrame(uint16_t(id), body, frame);
        socket->writeBytes(frame.data(), frame.size());
        socket->flush();
    }
    size_t countOf(int32_t id) const {
        return size_t(std::count_if(got.begin(), got.end(), [id](const Got& g) { return g.id == id; }));
    }
    template <class T>
    std::shared_ptr<T> lastOf(int32_t id) const {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (it->id == id) return std::dynamic_pointer_cast<T>(it->message);
        return nullptr;
    }
    // Sends and turns the loop until `count` more messages of `replyId` arrived.
    template <class T = Socket::Message>
    std::shared_ptr<T> ask(uint32_t id, const Socket::MessageBody& body, int32_t replyId, size_t count = 1) {
        const size_t before = countOf(replyId);
        send(id, body);
        if (!testsupport::runLoopUntil([&] { return countOf(replyId) >= before + count; })) return nullptr;
        return lastOf<T>(replyId);
    }

    std::shared_ptr<runtime::Socket> socket = std::make_shared<runtime::Socket>();
    Socket::FrameReader reader;
    std::vector<uint8_t> chunk;
    std::vector<Got> got;
};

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
    Client* join(const std::string& account, const std::string& token, const std::string& newRole = "") {
        auto client = std::make_unique<Client>();
        client->socket->connect("127.0.0.1", server->port());
        const size_t before = server->openSessions();
        if (!testsupport::runLoopUntil([&] { return client->socket->connected() && server->openSessions() > before; }))
            return nullptr;
        auto login = std::make_shared<Socket::loginCmd::CCMD100>();
        login->a_Account = account;
        login->b_serverId = Int16(1);
        login->d_SinKey = token;
        login->e_ReConnect = Int8(0);
        login->f_uid = "uid-" + account;
        if (!client->ask(100, login, 100)) return nullptr;
        if (!newRole.empty()) {
            auto create = std::make_shared<Socket::loginCmd::CCMD102>();
            create->a_serverId = Int16(1);
            create->b_userName = newRole;
            create->c_sex = Int8(0);
            create->m_role_cfg = Int16(3);
            auto made = client->ask<Socket::loginCmd::SCMD102>(102, create, 102);
            if (!made || made->a_state->value != GameServer::CREATE_DONE) return nullptr;
        }
        if (!client->ask(101, std::make_shared<Socket::loginCmd::CCMD101>(), 1544)) return nullptr;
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
    ASSERT_EQ(sampleLines, 5u);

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

}  // namespace
