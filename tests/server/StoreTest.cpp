// The account database keeps the server's word: an answer leaves only after its
// change is committed, a change the database does not take is refused and undone,
// a database the server cannot write or another server holds stops the start, and
// no answered change is lost to a kill.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "FaultVfs.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/itemCmd/CCMD1200.h"
#include "net/Socket/itemCmd/CCMD1230.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/SCMD100.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "platform/runtime/lang/Trace.h"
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
using testsupport::FaultVfs;
namespace item = Socket::itemCmd;

const std::string kData = VELMORA_SERVER_DATA;
const std::string kAccount = "player100001", kToken = "local-token-100001";

// A client of the sample account, on a server in this process or in another.
class Client {
public:
    Client() {
        for (int32_t id : {100, 1200, 2500, 9002})
            socket.addCmdListener(
                id, Socket::CustomSocket::CmdHandler([this, id](const std::shared_ptr<runtime::Object>& m) {
                    got.push_back({id, m});
                }));
    }
    bool connect(
        int port, const std::function<bool()>& up = [] { return true; }) {
        socket.start("127.0.0.1", port);
        return testsupport::runLoopUntil([&] { return socket.mainSocket().connected() && up(); });
    }
    bool login() {
        auto request = std::make_shared<Socket::loginCmd::CCMD100>();
        request->a_Account = kAccount;
        request->b_serverId = Int16(1);
        request->d_SinKey = kToken;
        request->e_ReConnect = Int8(0);
        request->f_uid = "uid";
        return ask(100, request, 100);
    }
    // Sends and waits for the reply `replyId` or a server error; true for the reply.
    bool ask(uint32_t id, const Socket::MessageBody& body, int32_t replyId, int waitMs = 5000) {
        const size_t replies = count(replyId), errors = count(9002);
        socket.sendMessage(id, body);
        testsupport::runLoopUntil([&] { return count(replyId) > replies || count(9002) > errors; }, waitMs);
        return count(replyId) > replies;
    }
    static std::shared_ptr<item::CCMD1230> fairy() {
        auto request = std::make_shared<item::CCMD1230>();
        request->a_type = Int8(2);
        request->b_id = Int16(1);
        request->c_num = Int8(1);
        return request;
    }
    // The world ids a bag frame holds.
    static std::set<int32_t> idsOf(const item::SCMD1200& bag) {
        std::set<int32_t> ids;
        for (const auto& i : bag.item_list)
            if (i) ids.insert(i->a_world_id);
        return ids;
    }
    size_t count(int32_t id) const {
        return std::count_if(got.begin(), got.end(), [id](const auto& g) { return g.first == id; });
    }
    template <class T>
    std::shared_ptr<T> last(int32_t id) const {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (it->first == id) return std::dynamic_pointer_cast<T>(it->second);
        return nullptr;
    }
    uint32_t fairyPoints() {
        if (!ask(2500, Socket::MessageBody(), 2500)) return 0;
        return last<Socket::economyCmd::SCMD2500>(2500)->f_fairy_point;
    }
    std::set<int32_t> bag() {
        if (!ask(1200, std::make_shared<item::CCMD1200>(), 1200)) return {};
        return idsOf(*last<item::SCMD1200>(1200));
    }

    Socket::CustomSocket socket;
    std::vector<std::pair<int32_t, std::shared_ptr<runtime::Object>>> got;
};

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::EventLoop::instance().reset();
        mTrace = runtime::setTraceHandler([](const std::string&) {});
    }
    void TearDown() override {
        Socket::CustomSocket::inStrictOrder = false;
        client.reset();
        server.reset();
        runtime::EventLoop::instance().runPending();
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(mTrace);
    }
    void start() {
        client.reset();
        server.reset();
        server = std::make_unique<GameServer>(GameData::load(kData));
        server->setLog([this](const std::string& line) { log.push_back(line); });
        server->openStore(store);
        server->start(0);
        client = std::make_unique<Client>();
        ASSERT_TRUE(client->connect(server->port(), [this] { return server->openSessions() >= 1; }));
        ASSERT_TRUE(client->login());
    }
    bool logged(const std::string& part) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    testsupport::TempDir dir;
    const std::string store = dir.path() + "/accounts.sqlite";
    runtime::ScopedManualClock clock;
    runtime::TraceHandler mTrace;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<Client> client;
    std::vector<std::string> log;
};

// A change the database does not take gets the server fault's refusal, never its
// answer, and memory goes back to what is stored; reads and logins go on, and the
// next change after the fault is kept.
TEST_F(StoreTest, AChangeTheDatabaseDoesNotTakeIsRefusedAndUndone) {
    struct Case {
        const char* name;
        std::function<void(FaultVfs&, const std::string&)> fault;
        bool mends;  // the fault goes away and a later change is kept
    } cases[] = {
        {"full disk", [](FaultVfs& vfs, const std::string&) { vfs.set(FaultVfs::Fault::FullDisk); }, true},
        {"deleted file", [](FaultVfs&, const std::string& file) { std::filesystem::remove(file); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        FaultVfs vfs;
        start();
        ASSERT_TRUE(client->ask(1230, Client::fairy(), 1200)) << "a first fairy, kept";
        const uint32_t points = client->fairyPoints();
        const std::set<int32_t> bag = client->bag();
        c.fault(vfs, store);
        const size_t answers = client->count(1200) + client->count(2500);
        EXPECT_FALSE(client->ask(1230, Client::fairy(), 1200));
        auto refusal = client->last<Socket::sysCmd::SCMD9002>(9002);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->a_ErrCode->value, GameServer::ERROR_SERVER_FAULT);
        EXPECT_EQ(refusal->b_Content, "服务器繁忙，本次操作未能保存，请稍后再试。");
        EXPECT_EQ(client->count(1200) + client->count(2500), answers) << "no answer of the refused change";
        EXPECT_TRUE(logged("the change of account player100001 is undone"));
        EXPECT_EQ(client->fairyPoints(), points) << "the purse as stored";
        EXPECT_EQ(client->bag(), bag) << "the bag as stored";
        // A new connection logs in and reads.
        client.reset();
        client = std::make_unique<Client>();
        ASSERT_TRUE(client->connect(server->port()));
        ASSERT_TRUE(client->login());
        EXPECT_EQ(client->fairyPoints(), points);
        if (!c.mends) continue;
        vfs.set(FaultVfs::Fault::None);
        ASSERT_TRUE(client->ask(1230, Client::fairy(), 1200));
        const uint32_t after = client->fairyPoints();
        EXPECT_LT(after, points);
        const std::set<int32_t> bagAfter = client->bag();
        start();
        EXPECT_EQ(client->fairyPoints(), after) << "the change after the fault was kept";
        EXPECT_EQ(client->bag(), bagAfter);
    }
}

// A database the server may not write stops the start with a message naming it,
// and so does one another server holds, naming that server's pid.
TEST_F(StoreTest, ADatabaseTheServerCannotWriteOrAnotherHoldsStopsTheStart) {
    {
        GameServer made(GameData::load(kData));
        made.openStore(store);
    }
    struct Case {
        const char* name;
        FaultVfs::Fault fault;
        std::string why;
    } cases[] = {
        {"read-only file", FaultVfs::Fault::ReadOnlyFile, " is read-only"},
        {"read-only folder", FaultVfs::Fault::ReadOnlyFolder,
         " cannot be written (the file and its folder must be writable)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FaultVfs vfs;
        vfs.set(c.fault);
        GameServer refused(GameData::load(kData));
        try {
            refused.openStore(store);
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("the account database " + store + c.why), std::string::npos)
                << e.what();
        }
    }
    GameServer holder(GameData::load(kData));
    holder.openStore(store);
    {
        GameServer second(GameData::load(kData));
        try {
            second.openStore(store);
            ADD_FAILURE() << "a second server opened the database";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("the account database " + store + " is held by another server (pid " +
                                                 std::to_string(::getpid()) + ", lock file " + store + ".lock)"),
                      std::string::npos)
                << e.what();
        }
    }
    std::ifstream lock(store + ".lock");
    std::string pid;
    lock >> pid;
    EXPECT_EQ(pid, std::to_string(::getpid()));
}

// The requests read in one turn share one commit, and their answers follow it.
TEST_F(StoreTest, TheRequestsOfATurnShareOneCommitAndTheirAnswersFollowIt) {
    start();
    const size_t before = client->count(1200);
    for (int i = 0; i < 5; ++i) client->socket.sendMessage(1230, Client::fairy());
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return client->count(1200) >= before + 5; }));
    const std::set<int32_t> bag = client->bag();
    start();
    EXPECT_EQ(client->bag(), bag);
}

// Answers wait in memory for their turn's commit: a flood of asks sent at once closes
// the connection before their answers grow without end.
TEST_F(StoreTest, AFloodOfAsksInOneTurnClosesTheConnection) {
    start();
    std::vector<uint8_t> frame, flood;
    Socket::MessageCodec::encodeFrame(1200, std::make_shared<item::CCMD1200>(), frame);
    for (int i = 0; i < 50000; ++i) flood.insert(flood.end(), frame.begin(), frame.end());
    auto& raw = client->socket.mainSocket().platformSocket();
    raw.writeBytes(flood.data(), flood.size());
    raw.flush();
    ASSERT_TRUE(testsupport::runLoopUntil([this] { return server->openSessions() == 0; }));
    EXPECT_TRUE(logged("await more than 8388608 bytes of answers"));
}

// The server program killed (SIGKILL) at random moments during purchases: after
// each restart on the same database every answered purchase is there.
TEST_F(StoreTest, NoAnsweredChangeIsLostWhenTheServerIsKilled) {
    // The sample data with fairy points enough for every round's purchases.
    const std::filesystem::path data = dir.path() + "/data";
    std::filesystem::create_directories(data);
    for (const auto& entry : std::filesystem::directory_iterator(kData))
        if (entry.path().filename() != "game")
            std::filesystem::create_directory_symlink(entry.path(), data / entry.path().filename());
    std::filesystem::copy(std::filesystem::path(kData) / "game", data / "game",
                          std::filesystem::copy_options::recursive);
    {
        const auto file = data / "game" / "answers.json";
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string points = "\"f_fairy_point\": 1500";
        ASSERT_NE(text.find(points), std::string::npos);
        text.replace(text.find(points), points.size(), "\"f_fairy_point\": 100000000");
        std::ofstream(file, std::ios::trunc) << text;
    }
    // Starts the program and returns its pid and game port (0: it did not start).
    auto launch = [&](int& port) -> pid_t {
        int out[2];
        if (::pipe(out) != 0) return -1;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::close(out[1]);
            ::execl(VELMORA_SERVER_PROGRAM, VELMORA_SERVER_PROGRAM, "--data", data.c_str(), "--store", store.c_str(),
                    "--quiet", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        std::string line;
        char ch;
        while (::read(out[0], &ch, 1) == 1 && ch != '\n') line += ch;
        ::close(out[0]);
        const std::string mark = "game server on 127.0.0.1:";
        port = line.find(mark) == std::string::npos ? 0 : std::stoi(line.substr(line.find(mark) + mark.size()));
        return pid;
    };
    std::mt19937 random(20261230);
    std::set<int32_t> answered;   // the world ids of the fairies answered
    uint32_t points = 100000000;  // as last answered
    int purchases = 0;
    for (int kill = 0; kill < 20; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int port = 0;
        const pid_t pid = launch(port);
        ASSERT_GT(port, 0);
        if (kill == 0) {
            // A second server on the database stops, naming the file and the holder.
            const std::string command = std::string(VELMORA_SERVER_PROGRAM) + " --data " + data.string() +
                                        " --store " + store + " --quiet 2>&1";
            FILE* second = ::popen(command.c_str(), "r");
            ASSERT_TRUE(second);
            std::string said;
            char chunk[256];
            while (size_t n = std::fread(chunk, 1, sizeof chunk, second)) said.append(chunk, n);
            EXPECT_EQ(WEXITSTATUS(::pclose(second)), 1);
            EXPECT_NE(said.find("the account database " + store + " is held by another server (pid " +
                                std::to_string(pid)),
                      std::string::npos)
                << said;
        }
        auto client = std::make_unique<Client>();
        ASSERT_TRUE(client->connect(port));
        ASSERT_TRUE(client->login());
        // What the last life answered is all there.
        const uint32_t stored = client->fairyPoints();
        EXPECT_LE(stored, points);
        const std::set<int32_t> bag = client->bag();
        for (int32_t id : answered) EXPECT_TRUE(bag.count(id)) << "the answered fairy " << id << " was lost";
        points = stored;
        answered = bag;
        const auto delay = std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 120)(random));
        std::thread killer([pid, delay] {
            std::this_thread::sleep_for(delay);
            ::kill(pid, SIGKILL);
        });
        // Purchases one after another until the server is gone.
        while (client->socket.mainSocket().connected()) {
            const size_t bags = client->count(1200);
            client->socket.sendMessage(1230, Client::fairy());
            if (!testsupport::runLoopUntil(
                    [&] { return client->count(1200) > bags || !client->socket.mainSocket().connected(); }, 3000) ||
                client->count(1200) == bags)
                break;
            const auto bagFrame = client->last<item::SCMD1200>(1200);
            for (int32_t id : Client::idsOf(*bagFrame)) answered.insert(id);
            points = client->last<Socket::economyCmd::SCMD2500>(2500)->f_fairy_point;
            ++purchases;
        }
        killer.join();
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    EXPECT_GT(purchases, 20) << "purchases were under way at the kills";
}

}  // namespace
