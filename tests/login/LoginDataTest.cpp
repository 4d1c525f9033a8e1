/*
 * Checks how login data travels from raw JSON, an HTTP answer or a cache file into what the login
 * screens read. Parsed entries go into the LoginProxy singleton, whose order is read back through
 * shownIds(), while Config::ServerList::list holds the raw entries that are written to and read
 * from the cache file. The HTTP tests start a request, run the event loop until no transfer is
 * left and only then look at the results. Singletons and static settings carry state from step to
 * step, so the order of the calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "login/GameBase/platform/PlatformSDK.h"
#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/net/URLLoader.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/File/FileUtil.h"
#include "tests/login/support/LoginEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/LoopbackHttpServer.h"

using GameBase::Login::controller::LoginController;
using GameBase::Login::model::LoginProxy;
using GameBase::Login::request::WebRequest;
using runtime::Value;

namespace {

// The lower id comes first and only the second entry is "new", so neither the sorted order nor the
// newest server can come out right just by keeping the order received.
const std::string kTwoServers = R"([{"id":3,"name":"Dawnkeep","ip":"10.0.0.3","port":7003,"status":"hot"},
                                    {"id":10,"name":"Emberfall","ip":"10.0.0.10","port":7010,"status":"new"}])";

// An object's members come out as a plain array as well, so a test can feed either shape.
Value listOf(const std::string& json) { return Value::array(WebRequest::topLevelValues(json)); }

class LoginData : public LoginEnv {};

TEST_F(LoginData, ServerRecordsTakeTheirTenMembersConvertedAndMissingOnesAsTheRuntimeDoes) {
    // Each given member has the wrong type on purpose: the text "12" must become the number 12,
    // "7000.9" must lose its fraction and become 7000, and the number 5 must become text.
    Value record = LoginProxy::serverRecord(runtime::JSON::parse(R"({"id":"12","name":5,"port":"7000.9"})"));
    EXPECT_EQ(record.get("id"), Value(12));
    EXPECT_EQ(record.get("port"), Value(7000));
    EXPECT_EQ(record.get("name"), Value("5"));
    // A missing member depends on its type: a number falls to 0, a text to the word "undefined".
    EXPECT_EQ(record.get("open_time"), Value(0));
    EXPECT_EQ(record.get("payId"), Value("undefined"));
    // Three members go in and ten come out, so adding a member to the record means changing this
    // count.
    EXPECT_EQ(record.getMap()->size(), 10u);
}

TEST_F(LoginData, ListsGiveTheirServersHighestIdFirst) {
    struct Case {
        const char* answer;
        std::vector<int32_t> ids;
    } cases[] = {
        {R"([{"id":3},{"id":10},{"id":7}])", {10, 7, 3}},
        {R"({"x":{"id":3},"y":{"id":10},"z":{"id":7}})", {10, 7, 3}},  // an object keyed by anything
        {R"([{"id":1},"junk",{"id":2}])", {2, 1}},                     // an entry that is no object is skipped
        {R"([])", {}},
    };
    for (const auto& c : cases) {
        // Each call replaces the whole list, so the cases can share one proxy without a reset
        // between them.
        LoginProxy::instance()->setServerListConfig(listOf(c.answer));
        EXPECT_EQ(shownIds(), c.ids) << c.answer;
    }
    // The last case left the list empty, and then the newest server is null.
    EXPECT_TRUE(LoginProxy::instance()->newestServerVo().isNull());
    LoginProxy::instance()->setServerListConfig(listOf(kTwoServers));
    EXPECT_EQ(LoginProxy::instance()->newestServerVo().get("name"), Value("Emberfall"));
    ASSERT_EQ(LoginProxy::instance()->getNewList().size(), 1u);
    // An id that is not in the list gives null, which callers have to check for.
    EXPECT_TRUE(LoginProxy::instance()->getServer(4).isNull());
}

TEST_F(LoginData, TheLaterOfTwoEntriesWithOneIdWinsAndEveryNewListIsAnnounced) {
    int announced = 0;
    runtime::Subscriptions subs;
    // The listener counts through a reference to announced. As subs is declared after it, subs is
    // destroyed first.
    subs += common::Events::GameDispatcher::addNotify(LoginProxy::SERVER_LIST_CHANGE,
                                                      runtime::Listener([&] { ++announced; }));
    LoginProxy::instance()->setServerListConfig(listOf(R"([{"id":1,"name":"a"},{"id":1,"name":"b"}])"));
    EXPECT_EQ(LoginProxy::instance()->getServer(1).get("name"), Value("b"));
    // Null acts as an empty list: it clears what was shown and is still announced, which makes the
    // second of the two announcements.
    LoginProxy::instance()->setServerListConfig(Value::null());
    EXPECT_TRUE(shownIds().empty());
    EXPECT_EQ(announced, 2);
}

TEST_F(LoginData, LoadStatesShowTheirTextsAndAnyOtherStateTheUnknownOne) {
    // 3 lies just past the last known state and -1 below the first, so both ends of the range are
    // covered.
    std::pair<int32_t, const char*> cases[] = {
        {0, "smooth"}, {1, "busy"}, {2, "full"}, {3, "unknown"}, {-1, "unknown"}};
    for (const auto& [state, text] : cases) EXPECT_EQ(LoginProxy::instance()->getState(state), text) << state;
}

TEST_F(LoginData, NoticesSortTopFirstThenByIdAndAreAnnounced) {
    int announced = 0;
    runtime::Subscriptions subs;
    subs += common::Events::GameDispatcher::addNotify(LoginProxy::ENTER_GAME_NOTICE_CHANGE,
                                                      runtime::Listener([&] { ++announced; }));
    // The ids are out of order inside both groups, so sorting by is_top alone would not pass.
    auto notices = WebRequest::topLevelValues(
        R"([{"is_top":0,"id":5},{"is_top":1,"id":9},{"is_top":1,"id":2},{"is_top":0,"id":1}])");
    LoginProxy::instance()->setEnterGameNotice(notices);
    std::vector<std::pair<int32_t, int32_t>> order;
    for (const auto& n : LoginProxy::instance()->enterGameNotice())
        order.emplace_back(n.get("is_top").toInt(), n.get("id").toInt());
    // Ids rise here within a group, the opposite of the server list, where the highest id comes
    // first.
    EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {1, 9}, {0, 1}, {0, 5}}));
    EXPECT_EQ(announced, 1);
}

// --- over HTTP ---

class ServerListRequests : public LoginEnv {
protected:
    void SetUp() override {
        LoginEnv::SetUp();
        // Set after the base set-up, so that nothing done there can replace the address.
        Config::ConfigManager::ListServer = server.url("/list/");
    }
    void TearDown() override {
        // The query test switches the channel. Restoring it here works even when a failed ASSERT
        // leaves that test early.
        GameBase::platform::PlatformSDK::PLATFORM_NAME = 7;
        LoginEnv::TearDown();
    }
    // Waits for all running transfers, not for a certain one, so it also covers several requests
    // started in a row.
    bool settled() {
        return testsupport::runLoopUntil([] { return !runtime::URLLoader::transfersRunning(); });
    }
    testsupport::LoopbackHttpServer server;
};

TEST_F(ServerListRequests, TheAnswerIsCachedAndShownAndTheCacheReadsBackWhenTheServiceIsDown) {
    server.route("/list/servers/", kTwoServers);
    WebRequest::instance().requestNotic(WebRequest::SERVER_LIST);
    ASSERT_TRUE(settled());
    EXPECT_EQ(shownIds(), (std::vector<int32_t>{10, 3}));
    EXPECT_TRUE(common::File::FileUtil::exist(LoginController::serverListPath()));

    server.route("/list/servers/", testsupport::LoopbackHttpServer::Response{503, "down"});
    // Emptied in memory first, so the two entries counted below can only come from the file the
    // first answer left behind.
    Config::ServerList::list = Value::array();
    LoginController::GetInstance().getServerList();
    EXPECT_EQ(Config::ServerList::list.length(), 2u);
    WebRequest::instance().requestNotic(WebRequest::SERVER_LIST);
    ASSERT_TRUE(settled());
    // An error status gives one warning, and the list shown stays as it was.
    EXPECT_EQ(warnings, std::vector<std::string>{"list down"});
    EXPECT_EQ(shownIds(), (std::vector<int32_t>{10, 3}));
}

TEST_F(ServerListRequests, TheQueryCarriesTheAccountPercentEncodedAndOtherKindsSendNothing) {
    server.route("/list/servers/", "[]");
    Config::AccountInfo::userName = "Ann & Bo";
    // A kind other than SERVER_LIST: the server must record two requests in the end, not three.
    WebRequest::instance().requestNotic(2);
    WebRequest::instance().requestNotic(WebRequest::SERVER_LIST);
    // On this channel the account comes from suid instead of userName, and only the part before
    // the bar is sent: "name|rest" goes out as "name".
    GameBase::platform::PlatformSDK::PLATFORM_NAME = WebRequest::SPLIT_SUID_CHANNEL;
    Config::AccountInfo::suid = "name|rest";
    WebRequest::instance().requestNotic(WebRequest::SERVER_LIST);
    ASSERT_TRUE(settled());
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Compared only up to "&appid=", so the parameters after the account are not fixed by this
    // test.
    EXPECT_EQ(requests[0].substr(0, requests[0].find("&appid=")), "/list/servers/?account=Ann%20%26%20Bo");
    EXPECT_EQ(requests[1].substr(0, requests[1].find("&appid=")), "/list/servers/?account=name");
}

TEST_F(ServerListRequests, AnAnswerThatIsNoListKeepsTheListHeld) {
    LoginProxy::instance()->setServerListConfig(listOf(kTwoServers));
    // Markup, valid JSON that is no list, and a list without its closing bracket. The last one has
    // a complete first entry, which must not be taken either.
    for (const char* answer : {"<html>", "42", "[{\"id\":1}"}) {
        server.route("/list/servers/", answer);
        WebRequest::instance().requestNotic(WebRequest::SERVER_LIST);
        ASSERT_TRUE(settled());
        EXPECT_EQ(shownIds(), (std::vector<int32_t>{10, 3})) << answer;
    }
    // Unlike an error status, an unusable answer is dropped without a warning.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ServerListRequests, AnOlderAnswerArrivingLateNeverReplacesANewerOne) {
    // The first request goes to a listener that holds its answer back.
    int slow = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one, which getsockname reads back below.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(slow, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // The system completes connections to a listening socket by itself, so the client can connect
    // and send long before accept is called.
    ASSERT_EQ(::listen(slow, 1), 0);
    socklen_t len = sizeof addr;
    ::getsockname(slow, reinterpret_cast<sockaddr*>(&addr), &len);
    Config::ConfigManager::ListServer = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/list/";
    WebRequest::instance().requestNotic(WebRequest::SERVER_LIST);

    // The first request is already under way to the slow listener, so changing the address affects
    // only the second one.
    Config::ConfigManager::ListServer = server.url("/list/");
    server.route("/list/servers/", R"([{"id":2}])");
    WebRequest::instance().requestNotic(WebRequest::SERVER_LIST);
    // settled() cannot be used here, because the first transfer is still open and stays so until
    // it is answered below.
    ASSERT_TRUE(testsupport::runLoopUntil([] { return !LoginProxy::instance()->getServer(2).isNull(); }));

    int conn = ::accept(slow, nullptr, nullptr);
    ASSERT_GE(conn, 0);
    // The request is read before closing, since closing a socket with unread data can reset the
    // connection and lose the answer.
    char buf[4096];
    (void)::recv(conn, buf, sizeof buf, 0);
    std::string body = R"([{"id":1}])";
    std::string reply =
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    (void)::send(conn, reply.data(), reply.size(), MSG_NOSIGNAL);
    ::close(conn);
    ASSERT_TRUE(settled());
    ::close(slow);
    // The late answer must lose in both places: in the list shown and in the raw list that goes to
    // the cache.
    EXPECT_EQ(shownIds(), std::vector<int32_t>{2});
    EXPECT_EQ(Config::ServerList::list.length(), 1u);
    EXPECT_EQ(Config::ServerList::list.at(0).get("id").toInt(), 2);
}

// --- the cache file ---

runtime::ByteArray compressed(std::vector<uint8_t> amf) {
    runtime::ByteArray bytes(amf.data(), amf.size());
    // Compresses in place. The loader refuses the same bytes without this step, as the "not
    // compressed" case shows.
    bytes.compress();
    return bytes;
}

std::vector<uint8_t> withName(std::vector<uint8_t> head, const std::string& name, std::vector<uint8_t> tail) {
    // The length is shifted left by one with the lowest bit set, so the 10 letters of "serverList"
    // give 21, or 0x15. One byte is enough only for names of up to 63 characters.
    head.push_back(static_cast<uint8_t>(name.size() << 1 | 1));
    head.insert(head.end(), name.begin(), name.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(LoginData, ACacheThatIsNotAPlainServerListCountsAsAbsent) {
    // {serverList: []} as an anonymous object, then the same under a class name.
    auto anonymous = withName({0x0A, 0x0B, 0x01}, "serverList", {0x09, 0x01, 0x01, 0x01});
    auto typed = withName({0x0A, 0x0B, 0x07, 'S', 'r', 'v'}, "serverList", {0x09, 0x01, 0x01, 0x01});
    auto dictionary = withName({0x0A, 0x0B, 0x01}, "serverList", {0x09, 0x03, 0x01, 0x11, 0x01, 0x00, 0x01});
    auto notAList = withName({0x0A, 0x0B, 0x01}, "serverList", {0x04, 0x05, 0x01});
    struct Case {
        const char* what;
        runtime::ByteArray bytes;
        bool read;
    } cases[] = {
        {"plain", compressed(anonymous), true},
        {"typed object", compressed(typed), false},
        {"dictionary entry", compressed(dictionary), false},
        {"no list", compressed(notAList), false},
        {"not compressed", runtime::ByteArray(anonymous.data(), anonymous.size()), false},
        {"cut short", compressed({0x0A, 0x0B, 0x01, 0x15}), false},
    };
    for (auto& c : cases) {
        // One entry serves as a marker: a cache that is read replaces it with the empty list,
        // giving length 0, and a refused one leaves it, giving length 1.
        Config::ServerList::list = listOf(R"([{"id":5}])");
        common::File::FileUtil::quietSave(c.bytes, LoginController::serverListPath());
        // Cleared after saving, so that only lines written while loading are counted. A refused
        // cache logs exactly one.
        logLines.clear();
        LoginController::GetInstance().getServerList();
        EXPECT_EQ(Config::ServerList::list.length(), c.read ? 0u : 1u) << c.what;
        EXPECT_EQ(logLines.size(), c.read ? 0u : 1u) << c.what;
    }
}

TEST_F(LoginData, TheCacheKeepsEveryEntryAsReceived) {
    // Both entries share an id and the first has a member no server record knows. The proxy would
    // keep only the later one, but the cache must keep the raw list whole.
    Config::ServerList::list = listOf(R"([{"id":1,"name":"a","extra":[1,2]},{"id":1,"name":"b"}])");
    LoginController::GetInstance().saveServerList();
    Config::ServerList::list = Value::array();
    LoginController::GetInstance().getServerList();
    ASSERT_EQ(Config::ServerList::list.length(), 2u);
    EXPECT_EQ(Config::ServerList::list.at(0).get("extra").length(), 2u);
    EXPECT_EQ(Config::ServerList::list.at(1).get("name"), Value("b"));
}

}  // namespace
