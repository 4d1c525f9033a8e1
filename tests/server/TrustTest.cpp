// What the local server refuses to trust: a stored database whose records,
// counters or rows are not what it writes (refused at the start, naming the file
// and the account), requests before a login or of a banned account, and guild
// removals the posts do not allow (nothing changes, in memory or stored).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/Socket/CommandMap.h"
#include "net/Socket/FrameReader.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/guildCmd/CCMD1121.h"
#include "net/Socket/guildCmd/CCMD1122.h"
#include "net/Socket/guildCmd/CCMD1134.h"
#include "net/Socket/guildCmd/CCMD1135.h"
#include "net/Socket/guildCmd/CCMD1164.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "net/Socket/guildCmd/SCMD1135.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/CCMD114.h"
#include "net/Socket/loginCmd/SCMD100.h"
#include "net/Socket/loginCmd/SCMD102.h"
#include "net/Socket/rankCmd/CCMD1301.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1301Node.h"
#include "net/Socket/smshop/CCMD1232.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/welfareCmd/CCMD4011.h"
#include "net/Socket/yinglingCmd/CCMD1514.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/Socket.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/GameServer.h"
#include "server/game/Guild.h"
#include "tests/support/GameClient.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TempDir.h"

namespace {

using common::BaseData::Int16;
using common::BaseData::Int8;
using server::game::GameData;
using server::game::GameServer;
using server::game::StateWriter;

// startServer loads this folder anew for each server, so no test sees tables that an earlier
// server has changed.
const std::string kData = VELMORA_SERVER_DATA;
// Every server here gets this as its wall clock, so nothing the server derives from that clock
// depends on the day the tests run.
constexpr uint32_t kNow = 1500000000;
// The id of player100001. The ban case writes it into the account row so that the id check passes
// and only the ban mark is out of range.
constexpr int32_t kSampleId = 100001;

using Client = testsupport::GameClient;

// The database's rows as "account/part" -> bytes and "#counter" -> value.
std::map<std::string, std::string> rowsOf(const std::string& path) {
    // An ordered map, so two snapshots of a database compare with a plain ==. The "#" keeps
    // counter names apart from the "account/part" keys.
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // Opened read-only, so taking a snapshot can neither change the database nor create a missing
    // file.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Runs one query to its end. The callback must copy what it needs, because the column pointers
    // SQLite hands out end with the next step or the finalize.
    auto read = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) row(stmt);
        sqlite3_finalize(stmt);
    };
    read("SELECT account, part, bytes FROM parts", [&](sqlite3_stmt* s) {
        // SQLite gives a null pointer for a blob of length 0, hence the "" below. The explicit
        // length keeps zero bytes inside a part.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, 2));
        rows[std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) + "/" +
             reinterpret_cast<const char*>(sqlite3_column_text(s, 1))] =
            std::string(bytes ? bytes : "", size_t(sqlite3_column_bytes(s, 2)));
    });
    // The value is read as text, so SQLite turns a whole number into its decimal digits and a test
    // can compare it with "2147483647".
    read("SELECT name, value FROM counters", [&](sqlite3_stmt* s) {
        rows[std::string("#") + reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    });
    sqlite3_close(db);
    return rows;
}

// Runs statements on the database; `blob` is bound to each "?".
void change(const std::string& path, const std::string& sql, const std::vector<uint8_t>& blob = {}) {
    sqlite3* db = nullptr;
    // ASSERT_EQ returns from the function it stands in, so this helper has to return void, and a
    // failure here ends change() but not the calling test.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement of the text is compiled, so one call carries one statement.
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
    // Parameter 1 is the one bound, so a statement holds at most one "?", and a statement without
    // any skips the bind. A bound value is stored as a blob, unlike the literal 'gold' of the text
    // case. SQLITE_TRANSIENT makes SQLite take its own copy.
    if (sqlite3_bind_parameter_count(stmt) > 0)
        sqlite3_bind_blob(stmt, 1, blob.data(), int(blob.size()), SQLITE_TRANSIENT);
    // An UPDATE that matches no row also ends in SQLITE_DONE, so this does not prove that a
    // counter was there to change.
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << sql << ": " << sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// The bytes of a part that holds `count` null messages in a row, written with the server's own
// StateWriter so that the part is well formed and only its content is refused.
std::vector<uint8_t> nulls(int count) {
    StateWriter out;
    for (int i = 0; i < count; ++i) out.message(static_cast<const Socket::Message*>(nullptr));
    return out.bytes();
}

class TrustTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The event loop is one instance for the whole process, so whatever an earlier test left
        // on it is dropped before this one begins.
        runtime::EventLoop::instance().reset();
        // Traces are swallowed during a test. The handler that was set before is kept and put back
        // in TearDown.
        mTrace = runtime::setTraceHandler([](const std::string&) {});
        store = dir.path() + "/accounts.sqlite";
    }
    void TearDown() override {
        // The server and clients go while the loop still exists, and the trace handler comes back
        // last, so traces of the shutdown stay silent too.
        stopServer();
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(mTrace);
    }
    // Ends every client before the server, then runs what is still queued on the loop. Pointers
    // from connect() and join() are dead after this. It does no harm when no server is running, so
    // startServer, TearDown and the tests call it freely.
    void stopServer() {
        clients.clear();
        server.reset();
        runtime::EventLoop::instance().runPending();
    }
    // A server on the sample data keeping its accounts in `store`; throws as the start does.
    void startServer() {
        // A second startServer in a test is therefore a restart on the same `store`.
        stopServer();
        server = std::make_unique<GameServer>(GameData::load(kData));
        // The log is set before the store is opened, so lines written while opening it are caught
        // as well. `log` is not emptied by a restart: logged() searches the lines of all servers
        // of the test.
        server->setLog([this](const std::string& line) { log.push_back(line); });
        server->setWallClock([] { return kNow; });
        server->openStore(store);
        // Port 0 lets the system choose a free port, which connect() reads back with
        // server->port().
        server->start(0);
    }
    // Gives a client whose connection both ends know of, or null when the wait runs out. The
    // fixture owns the client until stopServer.
    Client* connect() {
        auto client = std::make_unique<Client>();
        client->socket->connect("127.0.0.1", server->port());
        // The client's end can be connected before the server has opened its session, so the wait
        // below asks for both. The count is compared with its earlier value because other clients
        // may be connected already.
        const size_t before = server->openSessions();
        if (!testsupport::runLoopUntil([&] { return client->socket->connected() && server->openSessions() > before; }))
            return nullptr;
        // The vector owns the client through a unique_ptr, so the pointer returned stays good when
        // later clients make the vector grow.
        clients.push_back(std::move(client));
        return clients.back().get();
    }
    // The login's state; -1 without an answer (an error answers instead).
    static int32_t login(Client& client, const std::string& account, const std::string& token) {
        auto request = std::make_shared<Socket::loginCmd::CCMD100>();
        request->a_Account = account;
        request->b_serverId = Int16(1);
        request->d_SinKey = token;
        request->e_ReConnect = Int8(0);
        request->f_uid = "uid-" + account;
        // Errors are counted before sending, so refusals received earlier are not taken for this
        // answer. The test of requests before a login needs this, as its client holds many 9002 by
        // then. Answers 100 are not counted so, which means one answered login per client.
        const size_t errors = client.countOf(9002);
        client.send(100, request);
        if (!testsupport::runLoopUntil([&] { return client.countOf(100) > 0 || client.countOf(9002) > errors; }))
            return -1;
        auto reply = client.lastOf<Socket::loginCmd::SCMD100>(100);
        // An error wins over an answer, and a missing answer gives -1 as well, so the states the
        // server sends must not be negative for callers to tell them apart.
        return client.countOf(9002) > errors || !reply ? -1 : reply->a_state->value;
    }
    // A client logged in with its role data read (a new account makes the role named).
    Client* join(const std::string& account, const std::string& token, const std::string& newRole = "") {
        Client* client = connect();
        // Only an error or a missing answer stops here. The state itself is not looked at, so a
        // test that cares about it calls login() directly.
        if (!client || login(*client, account, token) < 0) return nullptr;
        if (!client->enter(newRole)) return nullptr;
        return client;
    }
    // What the start throws; empty when it starts.
    std::string startRefusal() {
        try {
            startServer();
        } catch (const std::runtime_error& e) {
            // startServer stores the server before opening the database, so a throw leaves one
            // that never started. It is dropped here so that it no longer holds the file when the
            // caller reads its rows.
            server.reset();
            return e.what();
        }
        // The server is left running in this case. An empty text also fails the searches for a
        // refusal, so a damaged database that starts is reported.
        return {};
    }
    bool logged(const std::string& part) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    // Members are destroyed in reverse order: clients before the server, the server before the
    // folder holding its database, and the clock after them all.
    runtime::ScopedManualClock clock;
    runtime::TraceHandler mTrace;
    testsupport::TempDir dir;
    // The path startServer opens. The refusal test points it at a damaged copy for each case and
    // then back.
    std::string store;
    std::unique_ptr<GameServer> server;
    std::vector<std::unique_ptr<Client>> clients;
    std::vector<std::string> log;
};

// Each of these once started: a null record crashed the first guild search, 1809 or
// 1407; the counters wrapped when counted on; the orphan rows were skipped and, once
// their account was saved, refused the whole database at the next start.
TEST_F(TrustTest, ADatabaseHoldingWhatTheServerNeverWritesIsRefusedAtTheStart) {
    startServer();
    ASSERT_TRUE(join("player100001", "local-token-100001"));
    stopServer();
    const auto valid = rowsOf(store);
    // The cases below build on these rows: some copy the account row, and an UPDATE of a missing
    // counter would change nothing without an error.
    ASSERT_TRUE(valid.count("player100001/account"));
    ASSERT_TRUE(valid.count("#nextWorldId"));

    struct Case {
        const char* what;
        std::string sql;
        std::vector<uint8_t> blob;
        std::string refusal;  // a part of the message, besides the file
        std::string account;  // the account named; empty: none
    };
    // Left open on purpose: each case adds the part's name and its value. OR REPLACE lets the same
    // text serve whether or not the account already has that part.
    const std::string put = "INSERT OR REPLACE INTO parts (account, part, bytes) VALUES ('player100001', ";
    const std::vector<Case> cases = {
        {"null guild record", put + "'guild', ?)", nulls(7), "SCMD1100 is null", "player100001"},
        {"null friends record", put + "'friends', ?)",
         [] {
             StateWriter out;
             out.message(static_cast<const Socket::Message*>(nullptr));
             out.number(0);
             out.message(static_cast<const Socket::Message*>(nullptr));
             return out.bytes();
         }(),
         "SCMD1800 is null", "player100001"},
        {"null mailbox record", put + "'mailbox', ?)", nulls(1), "SCMD1400 is null", "player100001"},
        {"null hero list", put + "'heroes', ?)", nulls(1), "SCMD1500 is null", "player100001"},
        {"stamina purchases below 0", put + "'stamina', ?)",
         [] {
             // One below the lower end of the range.
             StateWriter out;
             out.number(-1);
             return out.bytes();
         }(),
         "stored stamina purchase count -1 is outside 0..1048576", "player100001"},
        {"an achievement count past the largest int", put + "'achievements', ?)",
         [] {
             // The number written is 64 bits wide and holds this value, but the range the server
             // accepts ends at 2147483647. The three numbers after the empty entries read as one
             // count, of kind 4, at 9223372036854775807.
             StateWriter out;
             out.number(0);  // no entries
             out.number(1);
             out.number(4);  // logins
             out.number(std::numeric_limits<int64_t>::max());
             return out.bytes();
         }(),
         "stored achievement count 9223372036854775807 is outside 0..2147483647", "player100001"},
        {"part stored as text",
         put + "'purse', 'gold')",
         {},
         "\"purse\" of account player100001 that is no blob",
         "player100001"},
        {"next world id as a huge negative real",
         "UPDATE counters SET value = -1.5e300 WHERE name = 'nextWorldId'",
         {},
         "\"nextWorldId\" as no whole number",
         ""},
        {"next world id below 1",
         "UPDATE counters SET value = -4 WHERE name = 'nextWorldId'",
         {},
         "\"nextWorldId\" at -4",
         ""},
        {"next account id past the largest",
         "UPDATE counters SET value = 2147483648 WHERE name = 'nextUserId'",
         {},
         "\"nextUserId\" at 2147483648",
         ""},
        {"orphan rows",
         "INSERT INTO parts (account, part, bytes) SELECT 'ghost', part, bytes FROM parts "
         "WHERE account = 'player100001' AND part <> 'account'",
         {},
         "rows of account ghost without its \"account\" row",
         "ghost"},
        {"account id 0", put + "'account', ?)",
         [] {
             // The account part begins with the token, the id and the ban mark. Everything before
             // the id is as the server writes it, so the refusal is about the id.
             StateWriter out;
             out.text("local-token-100001");
             out.number(0);  // the id
             out.number(0);
             out.number(0);
             out.number(0);
             out.message(static_cast<const Socket::Message*>(nullptr));
             return out.bytes();
         }(),
         "stored account id 0 is outside 1..2147483647", "player100001"},
        {"a ban mark of 7", put + "'account', ?)",
         [] {
             // The same layout with a good id, so the check reaches the ban mark, where 7 is
             // neither 0 nor 1.
             StateWriter out;
             out.text("local-token-100001");
             out.number(kSampleId);
             out.number(7);
             out.number(0);
             out.number(0);
             out.message(static_cast<const Socket::Message*>(nullptr));
             return out.bytes();
         }(),
         "stored ban 7 is outside 0..1", "player100001"},
        {"two accounts with one id",
         "INSERT INTO parts (account, part, bytes) SELECT 'twin', part, bytes FROM parts "
         "WHERE account = 'player100001'",
         {},
         "gives the id 100001 to account player100001 and to account twin",
         "twin"},
    };
    // Each case damages a fresh copy, so the faults do not add up and the database made above
    // stays valid for the next one.
    testsupport::TempDir copies;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Had the case before started after all, its server would still have the copy open while
        // it is overwritten.
        stopServer();
        std::filesystem::copy_file(dir.path() + "/accounts.sqlite", copies.path() + "/case.sqlite",
                                   std::filesystem::copy_options::overwrite_existing);
        store = copies.path() + "/case.sqlite";
        change(store, c.sql, c.blob);
        // Taken after the damage and before the start, so the comparison below shows that a
        // refused start wrote, repaired or removed nothing.
        const auto before = rowsOf(store);
        const std::string refusal = startRefusal();
        EXPECT_NE(refusal.find(store), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
        // The counter cases belong to no account and leave this empty. For two accounts with one
        // id it is the second, twin, that is looked for.
        if (!c.account.empty()) EXPECT_NE(refusal.find("account " + c.account), std::string::npos) << refusal;
        EXPECT_EQ(rowsOf(store), before) << "a refused database is left as it was";
        store = dir.path() + "/accounts.sqlite";
    }
}

TEST_F(TrustTest, TheLastAccountIdIsNeverGivenSoTheCounterNeverWraps) {
    startServer();
    ASSERT_TRUE(join("player100001", "local-token-100001"));
    stopServer();
    // 2147483647 is still accepted at the start, while 2147483648 is refused in the cases above.
    // The value can stand in the counter but is not given to an account.
    change(store, "UPDATE counters SET value = 2147483647 WHERE name = 'nextUserId'");
    startServer();
    Client* client = connect();
    ASSERT_TRUE(client);
    // The refusal comes as a 9002 error instead of a login answer, which login() reports as -1.
    EXPECT_EQ(login(*client, "stranger", "any-token"), -1);
    EXPECT_EQ(client->lastOf<Socket::sysCmd::SCMD9002>(9002)->a_ErrCode->value, GameServer::ERROR_LOGIN_FAIL);
    EXPECT_TRUE(logged("login of new account stranger refused: every account id is taken"));
    // Listed accounts still come in.
    EXPECT_TRUE(join("player100001", "local-token-100001"));
    stopServer();
    // The refused login neither moved the counter nor left an account row behind.
    EXPECT_EQ(rowsOf(store)["#nextUserId"], "2147483647");
    EXPECT_FALSE(rowsOf(store).count("stranger/account"));
}

// A counter behind the accounts it counted gave a stored account's id again.
TEST_F(TrustTest, ANewAccountNeverTakesTheIdOfAStoredOne) {
    startServer();
    Client* first = join("stranger1", "t", "Aster");
    ASSERT_TRUE(first);
    const int32_t firstId = first->lastOf<Socket::loginCmd::SCMD100>(100)->b_userId->value;
    stopServer();
    // Puts the counter back to an id already in use, so that counting on from it alone would give
    // stranger2 the id of stranger1. The next free one, firstId + 1, is expected instead.
    change(store, "UPDATE counters SET value = " + std::to_string(firstId) + " WHERE name = 'nextUserId'");
    startServer();
    Client* second = join("stranger2", "t", "Brand");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->lastOf<Socket::loginCmd::SCMD100>(100)->b_userId->value, firstId + 1);
    stopServer();
    // Two accounts with one id would be refused here, as in the twin case, so a clean start also
    // shows that the stored ids differ.
    EXPECT_EQ(startRefusal(), "");
}

// Each request as the client sends it: id and body.
struct Request {
    const char* what;
    uint32_t id;
    // A function rather than a ready body, so each sending gets a message of its own although two
    // tests share the list.
    std::function<Socket::MessageBody()> body;
};

// Holds bodies that are messages, single numbers or empty, and with 4242 an id that has no answer
// at all. Both refusals must therefore be decided before the server looks at what was asked.
const std::vector<Request>& requestsOfAPlayer() {
    static const std::vector<Request> requests = {
        {"summon", 1514,
         [] {
             auto m = std::make_shared<Socket::yinglingCmd::CCMD1514>();
             m->a_type = Int8(1);
             return Socket::MessageBody(m);
         }},
        {"rename", 114,
         [] {
             auto m = std::make_shared<Socket::loginCmd::CCMD114>();
             m->a_nickName = "Usurper";
             m->b_isNoticeWorld = Int8(0);
             return Socket::MessageBody(m);
         }},
        {"shop purchase", 1232,
         [] {
             auto m = std::make_shared<Socket::smshop::CCMD1232>();
             m->goodId = 1;
             return Socket::MessageBody(m);
         }},
        {"VIP pack", GameServer::VIP_BUY, [] { return Socket::MessageBody(Int8(1)); }},
        {"stamina", GameServer::STAMINA_BUY, [] { return Socket::MessageBody(); }},
        {"code", 4011,
         [] {
             auto m = std::make_shared<Socket::welfareCmd::CCMD4011>();
             m->a_type = Int8(1);
             m->b_str = "VLM-2608";
             return Socket::MessageBody(m);
         }},
        {"head picture", 104, [] { return Socket::MessageBody(Int16(3)); }},
        {"purse", 2500, [] { return Socket::MessageBody(); }},
        {"an id answered from the data folder", 1164,
         [] {
             auto m = std::make_shared<Socket::guildCmd::CCMD1164>();
             m->a_type = Int8(1);
             m->b_accountID = common::BaseData::Int32(100204);
             return Socket::MessageBody(m);
         }},
        {"sign-in state", GameServer::SIGN_IN_STATE, [] { return Socket::MessageBody(Int8(1)); }},
        {"an id without an answer", 4242, [] { return Socket::MessageBody(); }},
    };
    return requests;
}

// A banned account's role once summoned, renamed, bought and entered codes, all stored.
TEST_F(TrustTest, ABannedAccountIsRefusedEveryRequestAfterItsLoginAnswerAndNothingIsStored) {
    startServer();
    Client* client = connect();
    ASSERT_TRUE(client);
    // A ban is told in the login answer's state, not as an error, and the connection stays open
    // for the requests that follow.
    ASSERT_EQ(login(*client, "exile", "local-token-exile"), GameServer::LOGIN_BANNED);
    for (const auto& request : requestsOfAPlayer()) {
        SCOPED_TRACE(request.what);
        auto error = client->ask<Socket::sysCmd::SCMD9002>(request.id, request.body(), 9002);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->a_ErrCode->value, GameServer::ERROR_NOT_LOGGED_IN);
        // The code is the same as before a login, so only this text tells the two refusals apart.
        // A missing text becomes "" and fails the comparison.
        EXPECT_EQ(error->b_Content.value_or(""), "账号已被封禁，如有疑问请与客服联系。");
    }
    // The refusal must stand alone: a real answer sent beside it would be counted here.
    EXPECT_EQ(client->countOf(2500), 0u);
    EXPECT_EQ(client->countOf(114), 0u);
    EXPECT_EQ(client->countOf(1514), 0u);
    stopServer();
    // rfind with position 0 matches only at the beginning, so this tests for the prefix "exile/".
    // Not even an account row may exist.
    for (const auto& [row, bytes] : rowsOf(store)) EXPECT_NE(row.rfind("exile/", 0), 0u) << row;
}

// Six of these once got 9902 (no role) and one 9900 (no answer) before any login.
TEST_F(TrustTest, EveryRequestBeforeALoginGetsTheNotLoggedInRefusal) {
    startServer();
    Client* client = connect();
    ASSERT_TRUE(client);
    // All go over one connection, so a refusal must not close it, and the login at the end still
    // has to work there.
    for (const auto& request : requestsOfAPlayer()) {
        SCOPED_TRACE(request.what);
        auto error = client->ask<Socket::sysCmd::SCMD9002>(request.id, request.body(), 9002);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->a_ErrCode->value, GameServer::ERROR_NOT_LOGGED_IN);
        EXPECT_EQ(error->b_Content.value_or(""), "请先登录。");
    }
    // The liveness probe is answered, and a login is still taken.
    client->send(GameServer::PROBE, Int8(0));
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return client->countOf(GameServer::PROBE) == 1; }));
    EXPECT_EQ(login(*client, "player100001", "local-token-100001"), GameServer::LOGIN_ACCEPTED);
}

// Builds the same request for the refused and the allowed removals, so the outcome depends only on
// who sends it and whom it names.
std::shared_ptr<Socket::guildCmd::CCMD1135> removal(int32_t who) {
    auto m = std::make_shared<Socket::guildCmd::CCMD1135>();
    m->a_exit = who;
    return m;
}

// The member list a client's guild shows, as "id:post" in rank order.
std::string membersOf(Client& client, int32_t guildId) {
    auto asked = std::make_shared<Socket::rankCmd::CCMD1301>();
    asked->a_guildId = Int16(guildId);
    asked->b_page = Int16(0);
    auto list = client.ask<Socket::rankCmd::SCMD1301>(1301, asked, 1301);
    // A text no expected list equals, so a missing answer fails the comparison and says why.
    if (!list) return "no list";
    // Each member ends with a space, the last one too, and the expected texts carry it as well:
    // founder 7 and member 8 would read "7:5 8:1 ".
    std::string out;
    for (const auto& row : list->d_rankList)
        if (row) out += std::to_string(row->b_accountId) + ":" + std::to_string(row->d_post->value) + " ";
    return out;
}

int32_t guildOf(Client& client) {
    auto state = client.ask<Socket::guildCmd::SCMD1100>(1100, Int8(0), 1100);
    // -1 means no answer and 0 no guild, so a role that lost its guild is not confused with a
    // server that stayed silent.
    return state ? state->a_guildId->value : -1;
}

// A plain member's 1135 naming the founder was refused, yet the founder lost its
// guild, and that was stored; a leader's naming itself dropped it off its own list.
TEST_F(TrustTest, AGuildRemovalDoesOnlyWhatThePostsAllowInMemoryAndStored) {
    namespace guild = Socket::guildCmd;
    startServer();
    Client* founder = join("founder", "t", "Founder");
    ASSERT_TRUE(founder);
    auto founding = std::make_shared<guild::CCMD1134>();
    founding->a_type = Int8(1);
    founding->b_name = "Oak Hall";
    founding->c_content = "";
    founding->d_icon = Int8(1);
    auto made = founder->ask<guild::SCMD1100>(1134, founding, 1100);
    ASSERT_TRUE(made);
    const int32_t hall = made->a_guildId->value;
    const int32_t founderId = founder->lastOf<Socket::loginCmd::SCMD100>(100)->b_userId->value;
    Client* member = join("joiner", "t", "Joiner");
    ASSERT_TRUE(member);
    const int32_t memberId = member->lastOf<Socket::loginCmd::SCMD100>(100)->b_userId->value;
    auto apply = std::make_shared<guild::CCMD1121>();
    apply->a_guildId = Int16(hall);
    member->send(1121, apply);
    // The application is seen on the founder's side as message 1131. Accepting before it arrives
    // could name a role that has not applied yet.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return founder->countOf(1131) == 1; }));
    auto accept = std::make_shared<guild::CCMD1122>();
    // Cleared first so that the list holds the joiner and nothing a new message may start with.
    accept->a_agreeList.clear();
    accept->a_agreeList.emplace_back(memberId);
    ASSERT_TRUE(founder->ask(1122, accept, 1133));
    ASSERT_EQ(guildOf(*member), hall);
    // The founder holds post 5 and the accepted member post 1, the founder first. Every refused
    // removal must leave exactly this text.
    const std::string both = std::to_string(founderId) + ":5 " + std::to_string(memberId) + ":1 ";
    ASSERT_EQ(membersOf(*founder, hall), both);

    struct Case {
        const char* what;
        // Good only until the restart below, which destroys these clients.
        Client* actor;
        int32_t named;
    };
    const std::vector<Case> refused = {
        {"a member names the founder", member, founderId},
        {"a member names itself", member, memberId},
        {"the leader names itself", founder, founderId},
        {"the leader names a role not in the guild", founder, 999999},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.actor->errorOf(1135, removal(c.named)), server::game::Guild::REFUSED);
        // Asked after each case and not once at the end, so a change is reported under the case
        // that made it. Both roles and the list are asked, since a role's own guild and the
        // guild's list could disagree.
        EXPECT_EQ(guildOf(*founder), hall);
        EXPECT_EQ(guildOf(*member), hall);
        EXPECT_EQ(membersOf(*founder, hall), both);
    }
    // No answer 1135, the one a removal that happens gets, may have come beside the errors.
    EXPECT_EQ(founder->countOf(1135) + member->countOf(1135), 0u);

    // After a restart on the same database nothing of it changed either.
    startServer();
    // The old pointers died with the first server, so both are taken anew. No role name is given
    // because the roles must come from the database.
    founder = join("founder", "t");
    member = join("joiner", "t");
    ASSERT_TRUE(founder && member);
    EXPECT_EQ(guildOf(*founder), hall);
    EXPECT_EQ(guildOf(*member), hall);
    EXPECT_EQ(membersOf(*founder, hall), both);

    // What the post allows still happens: the leader removes the member.
    auto removed = founder->ask<guild::SCMD1135>(1135, removal(memberId), 1135);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->a_result->value, 1);
    // The removed member's own state is asked as well as the list, so both sides must have let go.
    EXPECT_EQ(guildOf(*member), 0);
    EXPECT_EQ(membersOf(*founder, hall), std::to_string(founderId) + ":5 ");
}

}  // namespace
