// The local server's web answers per scenario, against the generated sample data
// (the bundle and the web roots the run command uses) and a hand-made data folder
// for the paths it must refuse.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <httplib.h>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "server/LocalServer.h"
#include "server/game/GameServer.h"
#include "server/web/WebService.h"
#include "tests/support/TempDir.h"

namespace {

using server::Scenario;
using server::web::WebService;

const std::string kData = VELMORA_SERVER_DATA;
const std::string kBundle = VELMORA_SAMPLE_BUNDLE;
// These three paths are what the Update scenario is expected to add or change against the bundle.
// kTips is also the file that UpdateFailsOnce refuses on its first fetch.
const std::string kTips = "Assets/Config/LoadJIT/yltalk.xml";
const std::string kIosVariant = "OSAssets/IOS/common/Assets/Ui/update/banner.png";
const std::string kAndroidVariant = "OSAssets/ANDROID/common/Assets/Ui/update/banner.png";

// Opened in binary so the bytes can be compared exactly with a served body. A file that cannot be
// opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only a body of exactly four bytes is read as a number. Any other length gives 0, so a served
// version file of the wrong size fails the "newer than the bundle" check instead of being read
// past its end.
uint32_t number(const std::string& bytes) {
    runtime::ByteArray b(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return bytes.size() == 4 ? b.readUnsignedInt() : 0;
}

// Path -> version text of a main.ver.
std::map<std::string, std::string> versionMap(const std::string& bytes) {
    runtime::ByteArray b(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // The bytes arrive compressed, so they are unpacked in place before the AMF3 object can be
    // read from them.
    b.uncompress();
    auto dict = runtime::readObject(b).as<runtime::Dictionary>();
    std::map<std::string, std::string> out;
    // Content that is not a dictionary gives an empty map instead of a crash. Callers that loop
    // over the result need their own check that it holds something.
    if (!dict) return out;
    // Versions are kept as text, and std::map sorts the paths, so tests may rely on the order in
    // which they walk them.
    for (const runtime::Value& key : dict->keys()) out[key.toString()] = dict->get(key).toString();
    return out;
}

class WebServiceTest : public ::testing::Test {
protected:
    // Starts a service on a free port and points the client at it. A test may call it again for
    // another scenario, which replaces both objects.
    void start(Scenario scenario, const std::string& data = kData, WebService::Log log = {}) {
        service = std::make_unique<WebService>(data, scenario);
        // The log is set before the service starts, so the first request is already logged.
        if (log) service->setLog(std::move(log));
        service->start(0);
        // The port is known only after start(0) has picked one, so the client is made last.
        client = std::make_unique<httplib::Client>("127.0.0.1", service->port());
    }
    // Status and body; 0 when the request failed.
    std::pair<int, std::string> get(const std::string& target) {
        auto res = client->Get(target.c_str());
        if (!res) return {0, ""};
        return {res->status, res->body};
    }
    // For targets that must succeed. The status check is an EXPECT because a fatal ASSERT cannot
    // be used in a function that returns a value; the text is returned even after a failure, and
    // the test goes on.
    std::string body(const std::string& target) {
        auto [status, text] = get(target);
        EXPECT_EQ(status, 200) << target;
        return text;
    }

    // Declared before the client, so it is destroyed after it: the client's connection is gone by
    // the time the service is torn down.
    std::unique_ptr<WebService> service;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(WebServiceTest, UpToDatePublishesTheBundlesOwnVersionAndServesEveryListedFile) {
    start(Scenario::UpToDate);
    // The client asks with its id and version; the root comes back exactly, no line break.
    EXPECT_EQ(body("/wrp?appid=com.lumio.velmora&appver=1.0.0"), service->url("/res/"));
    EXPECT_EQ(body("/kver?appid=com.lumio.velmora&appver=1.0.0"), "1");

    EXPECT_EQ(body("/res/main_.ver"), readFile(kBundle + "/main_.ver"));
    std::string map = body("/res/main.ver");
    // Compared after decoding, so the two maps may differ in compression or key order and still
    // agree.
    EXPECT_EQ(versionMap(map), versionMap(readFile(kBundle + "/main.ver")));
    auto listed = versionMap(map);
    // Without this, an empty or unreadable map would let the loop below pass without fetching a
    // single file.
    ASSERT_GT(listed.size(), 5u);
    for (const auto& [path, version] : listed) {
        std::string file = body("/res/" + path);
        // Byte for byte: a line break the server added would become part of the data.
        EXPECT_EQ(file, readFile(kBundle + "/" + path)) << path;
    }
    // The configuration names one run's port; it is not published.
    EXPECT_EQ(listed.count("Assets/config.xml"), 0u);
    EXPECT_EQ(get("/res/Assets/config.xml").first, 404);
    // The configuration's download page, where a refused client sends the player.
    EXPECT_NE(body("/download").find("new version"), std::string::npos);
}

TEST_F(WebServiceTest, UpdatePublishesANewerNumberWithAChangedTableAndOneVariantPerSystem) {
    start(Scenario::Update);
    EXPECT_GT(number(body("/res/main_.ver")), number(readFile(kBundle + "/main_.ver")));

    auto bundle = versionMap(readFile(kBundle + "/main.ver"));
    auto update = versionMap(body("/res/main.ver"));
    // Collects paths that are new or whose version text differs. The walk follows the sorted map,
    // so the expected list is sorted too: Assets before OSAssets, and ANDROID before IOS.
    std::vector<std::string> changed;
    for (const auto& [path, version] : update)
        if (!bundle.count(path) || bundle[path] != version) changed.push_back(path);
    EXPECT_EQ(changed, (std::vector<std::string>{kTips, kAndroidVariant, kIosVariant}));
    for (const auto& [path, version] : update) EXPECT_EQ(get("/res/" + path).first, 200) << path;
    EXPECT_NE(body("/res/" + kTips), readFile(kBundle + "/" + kTips));
    // Both variants stand for the same banner.png, so equal bodies would mean one system is given
    // the other's picture.
    EXPECT_NE(body("/res/" + kIosVariant), body("/res/" + kAndroidVariant));
}

TEST_F(WebServiceTest, ScenariosAnswerThePointerAndTheVersionCheckAsTheyDescribe) {
    struct Case {
        Scenario scenario;
        int pointerStatus;
        std::string version;
    };
    // UpdateFailsOnce answers both of these like a healthy server, because its failure shows only
    // when update files are fetched.
    for (const Case& c : {Case{Scenario::Refused, 200, WebService::CLIENT_REFUSED},
                          Case{Scenario::PointerDown, 503, "1"}, Case{Scenario::UpdateFailsOnce, 200, "1"}}) {
        SCOPED_TRACE(server::scenarioName(c.scenario));
        start(c.scenario);
        EXPECT_EQ(get("/wrp").first, c.pointerStatus);
        EXPECT_EQ(body("/kver"), c.version);
        service->stop();
    }
    // A refusal is shown to the player as it comes, so it reads as a sentence.
    EXPECT_NE(std::string(WebService::CLIENT_REFUSED), "1");
}

TEST_F(WebServiceTest, FailingUpdateRefusesItsFirstFileOnceAndNeverTheVersionFiles) {
    start(Scenario::UpdateFailsOnce);
    EXPECT_EQ(get("/res/main_.ver").first, 200);
    EXPECT_EQ(get("/res/main.ver").first, 200);
    // The refusal is used up by the first fetch: the same path gives 404 and then 200, and the
    // other files are not refused in their turn.
    EXPECT_EQ(get("/res/" + kTips).first, 404);
    EXPECT_EQ(get("/res/" + kTips).first, 200);
    EXPECT_EQ(get("/res/" + kIosVariant).first, 200);
    EXPECT_EQ(get("/res/main.ver").first, 200);
    auto requests = service->requests();
    // The refused fetch is recorded like the others, so six calls give six records, and index 2 is
    // the third call, the one answered 404.
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(requests[2], "/res/" + kTips);
}

TEST_F(WebServiceTest, NothingOutsideTheWebRootIsServed) {
    testsupport::TempDir data;
    data.write("res/main_.ver", "1234");
    data.write("res/Assets/a.txt", "inside");
    // The secret lies beside res, one level above the web root, so a single step up would reach
    // it. Its text, "outside", is what the loop looks for in each answer.
    std::string secret = data.write("secret.txt", "outside");
    // The link's own path is inside the root and only its target is outside, so a check of the
    // path text alone would let it through.
    std::filesystem::create_symlink(secret, data.path() + "/res/Assets/link.txt");
    std::filesystem::create_directories(data.path() + "/res/Assets/folder");
    start(Scenario::UpToDate, data.path());

    EXPECT_EQ(body("/res/Assets/a.txt"), "inside");
    // Steps upward are tried plain, with encoded dots (%2e), encoded slashes (%2f) and encoded
    // backslashes (%5c). The others are a link, a folder, a doubled slash that could turn into an
    // absolute path, a missing file and a path outside /res/.
    for (const char* target : {"/res/../secret.txt", "/res/%2e%2e/secret.txt", "/res/Assets/..%2f..%2fsecret.txt",
                               "/res/Assets/link.txt", "/res/Assets/folder", "/res//etc/passwd",
                               "/res/Assets%5c..%5c..%5csecret.txt", "/res/missing.txt", "/secret.txt"}) {
        auto [status, text] = get(target);
        EXPECT_EQ(status, 404) << target;
        EXPECT_EQ(text.find("outside"), std::string::npos) << target;
    }
}

TEST_F(WebServiceTest, TheRequestLogKeepsOnlyTheLatestRequests) {
    start(Scenario::UpToDate);
    // Three more than the log holds, so the records n=0, 1 and 2 must drop out and n=3 becomes the
    // oldest one left.
    const size_t sent = WebService::MAX_REQUEST_RECORDS + 3;
    for (size_t i = 0; i < sent; ++i) ASSERT_EQ(get("/kver?n=" + std::to_string(i)).first, 200) << i;
    auto requests = service->requests();
    ASSERT_EQ(requests.size(), WebService::MAX_REQUEST_RECORDS);
    EXPECT_EQ(requests.front(), "/kver?n=3");
    EXPECT_EQ(requests.back(), "/kver?n=" + std::to_string(sent - 1));
}

// A reader of the log (the boot tests) sees the requests in the order the client
// made them only if each line is written before its answer leaves.
TEST_F(WebServiceTest, EachRequestIsLoggedBeforeItsAnswerLeaves) {
    std::mutex mutex;
    std::condition_variable changed;
    bool answered = false;
    std::vector<std::pair<std::string, bool>> logged;  // the line, whether its answer had come
    // The callback holds its request up for as much as 300 ms. If the line comes before the
    // answer, the client is still waiting, answered stays false and the wait runs out. If the
    // answer left first, the test sets answered, and true is recorded.
    start(Scenario::UpToDate, kData, [&](const std::string& line) {
        // The wait releases this lock while it sleeps, which lets the test thread set answered in
        // the meantime.
        std::unique_lock<std::mutex> lock(mutex);
        // A line written after its answer left sees the answer come within this wait.
        changed.wait_for(lock, std::chrono::milliseconds(300), [&] { return answered; });
        logged.emplace_back(line, answered);
    });
    for (const char* target : {"/kver", "/res/missing.txt"}) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Reset before each request, or the flag left by the previous answer would make the
            // next line look late.
            answered = false;
        }
        // Any answer will do here, since the statuses are checked through the logged lines at the
        // end.
        EXPECT_NE(get(target).first, 0) << target;
        {
            std::lock_guard<std::mutex> lock(mutex);
            answered = true;
        }
        changed.notify_all();
    }
    // Stopped before logged is read, as the comparison below takes no lock. The callback also
    // refers to locals of this test, while the service belongs to the fixture and outlives them.
    service->stop();
    using Line = std::pair<std::string, bool>;
    EXPECT_EQ(logged, (std::vector<Line>{{"GET /kver -> 200", false}, {"GET /res/missing.txt -> 404", false}}));
}

// A client keeping its connection open does not hold the stop up.
TEST_F(WebServiceTest, StopsAtOnceWithAKeptAliveClient) {
    start(Scenario::UpToDate);
    client->set_keep_alive(true);
    ASSERT_EQ(body("/kver"), "1");
    // The second request goes out with keep-alive on, so the client has a connection to hold open
    // when the stop begins.
    ASSERT_EQ(body("/kver"), "1");
    // Runs on its own thread so the wait can be bounded. The future's destructor still waits for
    // stop() to return, so a slow stop fails the check but never runs on after the fixture is
    // gone.
    auto stopped = std::async(std::launch::async, [this] { service->stop(); });
    // Far above a prompt stop, below the five seconds a kept connection is waited for.
    EXPECT_EQ(stopped.wait_for(std::chrono::seconds(3)), std::future_status::ready);
}

TEST(LocalServerTest, StartsOnAFreePortAndWritesItOnlyOnceItListens) {
    testsupport::TempDir dir;
    server::LocalServer::Options options;
    options.dataFolder = kData;
    options.portFile = dir.path() + "/port";
    options.quiet = true;
    server::LocalServer local(options);
    local.start();
    // The file must hold the port really bound, since a reader has no other way to learn a port
    // that was picked at start.
    EXPECT_EQ(dir.read("port"), std::to_string(local.web().port()));
    httplib::Client client("127.0.0.1", local.web().port());
    auto res = client.Get("/kver");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "1");

    // The same port twice, or a data folder without web roots, does not start;
    // a taken port is named with the service and the reason.
    server::LocalServer::Options taken = options;
    taken.webPort = local.web().port();
    // Cleared so that the later starts leave the port file alone. takenGame and empty are copied
    // from here and inherit it.
    taken.portFile.clear();
    server::LocalServer::Options takenGame = taken;
    // The web side gets a free port again, so the game port is the only one that can clash.
    takenGame.webPort = 0;
    takenGame.gamePort = local.game()->port();
    for (const auto& [busy, service, port] :
         {std::tuple{taken, "web services", taken.webPort}, std::tuple{takenGame, "game server", takenGame.gamePort}}) {
        try {
            server::LocalServer(busy).start();
            // Reached only when start() returned without throwing. The failure is not fatal, so
            // the other service is still tried.
            ADD_FAILURE() << service << " started on a taken port";
        } catch (const std::runtime_error& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(service), std::string::npos) << text;
            EXPECT_NE(text.find("127.0.0.1:" + std::to_string(port)), std::string::npos) << text;
            EXPECT_TRUE(text.find("taken") != std::string::npos || text.find("in use") != std::string::npos) << text;
        }
    }
    server::LocalServer::Options empty = taken;
    // Back to a free port, so the throw expected below cannot come from the web port that is still
    // in use.
    empty.webPort = 0;
    // This folder holds nothing but the port file, so it has no web roots.
    empty.dataFolder = dir.path();
    EXPECT_THROW(server::LocalServer(empty).start(), std::runtime_error);
}

TEST(LocalServerTest, CommandLine) {
    struct Case {
        std::vector<const char*> args;
        std::string error;  // a part of it; empty when accepted
    };
    const std::vector<Case> cases{
        {{"--data", "d", "--web-port", "8080", "--scenario", "update"}, ""},
        {{"--data", "d", "--scenario", "pointer-down", "--port-file", "p", "--quiet"}, ""},
        {{"--web-port", "1"}, "--data DIR is needed"},
        {{"--data", "d", "--web-port", "70000"}, "from 0 to 65535"},
        {{"--data", "d", "--web-port", "-1"}, "from 0 to 65535"},
        {{"--data", "d", "--web-port", "80x"}, "from 0 to 65535"},
        {{"--data", "d", "--scenario", "sideways"}, "unknown scenario sideways"},
        {{"--data"}, "--data needs a value"},
        {{"--data", "d", "--host", "0.0.0.0"}, "unknown option --host"},
        {{"--data", "d", "--roles-per-minute", "0"}, ""},
        {{"--data", "d", "--roles-per-minute", "-3"}, "from 0 to 1000000"},
    };
    for (const Case& c : cases) {
        // The program name takes the first place, as in a real argv, ahead of the case's own
        // arguments.
        std::vector<const char*> argv{"velmora-server"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // Fresh options for each case, so nothing parsed earlier carries over.
        server::LocalServer::Options options;
        bool help = false;
        std::string error = server::LocalServer::parse(static_cast<int>(argv.size()), argv.data(), options, help);
        if (c.error.empty()) {
            EXPECT_EQ(error, "") << c.args.size();
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    server::LocalServer::Options options;
    bool help = false;
    const char* argv[] = {"velmora-server", "--data", "d", "--web-port", "8080", "--scenario", "update-fails-once"};
    // The 7 is the number of entries in argv, program name included, and must change with the
    // array. This run checks that accepted values land in the options, which the table above does
    // not look at.
    ASSERT_EQ(server::LocalServer::parse(7, argv, options, help), "");
    EXPECT_EQ(options.webPort, 8080);
    EXPECT_EQ(options.scenario, Scenario::UpdateFailsOnce);
    EXPECT_EQ(options.dataFolder, "d");
}

}  // namespace
