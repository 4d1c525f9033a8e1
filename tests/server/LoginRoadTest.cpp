// The login controller against the local game server and its sample accounts:
// a full login to the main screen, a ban, role creation for an account without
// a role, and a dropped connection that ends in a re-login and the data
// requests of a logged-in player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "login/GameBase/Login/controller/LoginAlertAsks.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/controller/LoginMainScreenAsks.h"
#include "login/GameBase/Login/request/LoginRequest.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "login/GameBase/Login/view/ILoginView.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "server/game/GameData.h"
#include "server/game/GameServer.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ScriptedSocketMonitor.h"
#include "tests/support/TempDir.h"

namespace {

using common::Seams::Seam;
using GameBase::Login::controller::LoginController;
using server::game::GameData;
using server::game::GameServer;
using testsupport::runLoopUntil;

// Logs the calls the controller makes, in order, so a test can compare the whole sequence and
// notice an extra call. setIsPop() logs even when the value does not change; openLogin() is not
// logged.
class RecordingView : public GameBase::Login::view::ILoginView {
public:
    bool isPop() const override { return shown; }
    void setIsPop(bool value) override {
        shown = value;
        calls.push_back(value ? "open" : "close");
    }
    void onCreateRole() override { calls.push_back("createRole"); }
    void openLogin() override {}
    void showLoginPanel() override { calls.push_back("panel"); }
    GameBase::WindowMgr::view::PopContainer* container() override { return nullptr; }
    bool shown = false;
    std::vector<std::string> calls;
};

class LoginRoadTest : public ::testing::Test {
protected:
    // The main screen counts its openings; the alert keeps its OK for the test.
    struct Screens : GameBase::Login::controller::LoginMainScreenAsks, GameBase::Login::controller::LoginAlertAsks {
        // Holds a plain reference to the fixture, so the seams must let go of this object before
        // the fixture dies; TearDown() withdraws both.
        explicit Screens(LoginRoadTest& test) : test(test) {}
        void openMainView() override { ++test.mainViews; }
        // Nothing is pressed here. A test waits until confirm is set and then calls it to act as
        // the player.
        void showDisconnectAlert(const std::string&, const std::string&, std::function<void()> ok) override {
            test.confirm = std::move(ok);
        }
        LoginRoadTest& test;
    };

    // The order matters: shared state is cleared first, then the server starts and writes its
    // address to ConfigManager, and the socket, seams and view are in place before a test calls
    // login().
    void SetUp() override {
        runtime::EventLoop::instance().reset();
        // The handler that was installed before is kept, so TearDown() can put it back.
        mTrace = runtime::setTraceHandler([](const std::string&) {});
        runtime::File::setUserRoot(user.path());
        runtime::Capabilities::setProfile(runtime::DeviceProfile::ios());
        Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
        common::Events::GameDispatcher::dispose();
        startServer();
        socket = std::make_unique<Socket::CustomSocket>();
        // Connection monitors come from the script, so a test decides when one reports the server
        // as gone.
        socket->setMonitorFactory([this](const std::string& h, int32_t p) { return monitors.make(h, p); });
        // Counts the arrivals of command 2500, which the reconnect test takes as the sign that
        // player data is being answered again.
        socket->addCmdListener(2500, Socket::CustomSocket::CmdHandler([this] { ++currencies; }));
        auto screens = std::make_shared<Screens>(*this);
        Seam<GameBase::Login::controller::LoginMainScreenAsks>::provide(screens);
        Seam<GameBase::Login::controller::LoginAlertAsks>::provide(screens);
        LoginController::GetInstance().setLoginView(view);
    }
    // The controller and the web request go first, while the socket and server still exist. Work
    // left on the loop is run before the user root and trace handler are restored, so it cannot
    // reach the next test.
    void TearDown() override {
        LoginController::resetInstance();
        GameBase::Login::request::WebRequest::resetInstance();
        Seam<GameBase::Login::controller::LoginMainScreenAsks>::withdraw();
        Seam<GameBase::Login::controller::LoginAlertAsks>::withdraw();
        socket.reset();
        server.reset();
        // A static flag that outlives the socket, so it is cleared by hand.
        Socket::CustomSocket::inStrictOrder = false;
        GameBase::TimeMgr::TimeMgr::resetInstance();
        common::Events::GameDispatcher::dispose();
        runtime::EventLoop::instance().runPending();
        runtime::EventLoop::instance().reset();
        runtime::File::setUserRoot("");
        runtime::setTraceHandler(mTrace);
    }

    // Port 0 lets the system pick a free port, so the real one is known only after start(). A
    // second call replaces the server, probably on another port, and updates ConfigManager for the
    // next connection.
    void startServer() {
        server = std::make_unique<GameServer>(GameData::load(VELMORA_SERVER_DATA));
        server->setLog([](const std::string&) {});
        server->start(0);
        Config::ConfigManager::ip = "127.0.0.1";
        Config::ConfigManager::port = server->port();
    }
    // The channel's result for an account, then the login press.
    void logIn(const std::string& account, const std::string& token) {
        // login() takes no arguments, so the account fields have to be filled in before it is
        // called.
        Config::AccountInfo::userName = account;
        Config::AccountInfo::signStr = token;
        Config::AccountInfo::suid = "uid-" + account;
        Config::AccountInfo::serverId = 1;
        LoginController::GetInstance().login();
    }
    bool saw(const std::string& call) const {
        return std::find(view->calls.begin(), view->calls.end(), call) != view->calls.end();
    }

    // Members are destroyed in reverse order, so the temporary folder outlives everything declared
    // below it.
    testsupport::TempDir user;
    testsupport::ScopedTexts texts{{1125, "channel login "}, {1126, "lost"}, {1127, "retry"}, {1130, "banned"}};
    runtime::ScopedManualClock clock;
    runtime::TraceHandler mTrace;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<Socket::CustomSocket> socket;
    testsupport::ScriptedMonitors monitors;
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
    std::function<void()> confirm;
    int mainViews = 0;
    int currencies = 0;
};

// The recorded calls must be exactly one "close": the login window goes away, and neither the
// login panel nor role creation appears.
TEST_F(LoginRoadTest, AFullLoginReachesTheMainScreen) {
    logIn("player100001", "local-token-100001");
    ASSERT_TRUE(runLoopUntil([&] { return LoginController::GetInstance().isFirstLoginFinished(); }));
    EXPECT_EQ(LoginController::LoginProgress, LoginController::LOGIN_STAT_MAIN_UI);
    EXPECT_EQ(mainViews, 1);
    EXPECT_EQ(Config::AccountInfo::id, 100001);
    EXPECT_FALSE(Config::AccountInfo::nickName.empty());
    EXPECT_EQ(view->calls, (std::vector<std::string>{"close"}));
    EXPECT_GT(GameBase::TimeMgr::TimeMgr::getInstance()->serverTime(), 0);
}

// The window closes when the login starts and opens again on the ban. Waiting for "open" therefore
// waits for the server's answer, after which the socket is down and the progress is back at 0.
TEST_F(LoginRoadTest, ABannedAccountIsBackOnTheLoginScreen) {
    logIn("exile", "local-token-exile");
    ASSERT_TRUE(runLoopUntil([&] { return saw("open"); }));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"close", "open"}));
    EXPECT_FALSE(socket->mainSocket().connected());
    EXPECT_EQ(LoginController::LoginProgress, 0);
    EXPECT_EQ(mainViews, 0);
}

TEST_F(LoginRoadTest, AnAccountWithoutARoleCreatesOne) {
    logIn("newcomer", "local-token-newcomer");
    ASSERT_TRUE(runLoopUntil([&] { return saw("createRole"); }));
    // The server id matches the one logIn() put into AccountInfo. The login stays at role creation
    // until this request is sent, and the main screen opens once the role exists.
    auto create = std::make_shared<Socket::loginCmd::CCMD102>();
    create->a_serverId = common::BaseData::Int16(1);
    create->b_userName = std::string("Brave Ann");
    GameBase::Login::request::LoginRequest::instance().send102(create);
    ASSERT_TRUE(runLoopUntil([&] { return mainViews == 1; }));
    EXPECT_EQ(LoginController::LoginProgress, LoginController::LOGIN_STAT_MAIN_UI);
    EXPECT_GT(Config::AccountInfo::id, 0);
}

TEST_F(LoginRoadTest, ADroppedConnectionReLogsInAndAsksForTheDataAgain) {
    logIn("player100001", "local-token-100001");
    ASSERT_TRUE(runLoopUntil([&] { return LoginController::GetInstance().isFirstLoginFinished(); }));

    // The server goes away; once the monitor finds it gone the player is asked.
    server->stop();
    // A monitor has to exist before it can report. Its false status is what brings up the alert,
    // and the alert sets confirm.
    ASSERT_TRUE(runLoopUntil([&] { return !monitors.made.empty(); }));
    monitors.last().reportStatus(false);
    ASSERT_TRUE(runLoopUntil([&] { return confirm != nullptr; }));

    // The new server must be listening, and its port stored, before confirm() begins the re-login.
    startServer();
    // The first login may already have raised the counter, so only an arrival after this point
    // ends the wait below.
    int before = currencies;
    confirm();
    ASSERT_TRUE(runLoopUntil([&] { return currencies > before; }));
    EXPECT_EQ(LoginController::LoginProgress, LoginController::LOGIN_STAT_MAIN_UI);
    // The login request that was kept is marked as a reconnect, and the main screen count stays at
    // 1 because a re-login does not open it a second time.
    EXPECT_EQ(GameBase::Login::request::LoginRequest::kept()->e_ReConnect->value, 1);
    EXPECT_EQ(mainViews, 1);
}

}  // namespace
