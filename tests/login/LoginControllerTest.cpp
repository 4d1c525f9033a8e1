// The login controller against the loopback peer: the channel result reaching
// the login message, the reply states, the connection watch with its alert,
// re-login and the data requests after it, the takeover by another login, the
// logout and reset paths, and the messages of a logged-in player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameLoader.h"
#include "login/GameBase/Login/controller/LoginAlertAsks.h"
#include "login/GameBase/Login/controller/LoginArenaAsks.h"
#include "login/GameBase/Login/controller/LoginBattleAsks.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/controller/LoginGuildAsks.h"
#include "login/GameBase/Login/controller/LoginGuildBossAsks.h"
#include "login/GameBase/Login/controller/LoginHeroAsks.h"
#include "login/GameBase/Login/controller/LoginHeroGrowthAsks.h"
#include "login/GameBase/Login/controller/LoginMainScreenAsks.h"
#include "login/GameBase/Login/controller/LoginPurchaseAsks.h"
#include "login/GameBase/Login/controller/LoginRankAsks.h"
#include "login/GameBase/Login/controller/LoginRewardsAsks.h"
#include "login/GameBase/Login/controller/LoginSocialAsks.h"
#include "login/GameBase/Login/controller/LoginWelfareAsks.h"
#include "login/GameBase/Login/request/LoginRequest.h"
#include "login/GameBase/Login/view/ILoginView.h"
#include "login/GameBase/logout/controller/LogoutController.h"
#include "login/GameBase/logout/controller/LogoutControllerAsks.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/SCMD100.h"
#include "net/Socket/loginCmd/SCMD101.h"
#include "net/Socket/loginCmd/SCMD102.h"
#include "net/Socket/loginCmd/SCMD103.h"
#include "net/Socket/loginCmd/SCMD105.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/welfareCmd/SCMD4204.h"
#include "services/common/Events/ModuleCmuEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/Seam.h"
#include "services/common/Singleton/Singleton.h"
#include "tests/login/support/LoginEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScriptedSocketMonitor.h"
#include "tests/support/ServerSession.h"

namespace {

using common::BaseData::Int16;
using common::BaseData::Int32;
using common::BaseData::Int8;
using common::Seams::Seam;
using namespace GameBase::Login::controller;
using GameBase::Login::request::LoginRequest;
using GameBase::logout::controller::LogoutController;
using testsupport::runLoopUntil;
namespace msg = Socket::loginCmd;

// Stands in for the login window and keeps a log of what the controller asks of it. Tests compare
// the whole list, so an extra call or a changed order fails them as much as a missing one.
class FakeLoginView : public GameBase::Login::view::ILoginView {
public:
    bool isPop() const override { return shown; }
    void setIsPop(bool value) override {
        // The flag and the log both change here because the final state alone would hide a
        // reopening: the banned reply expects "close" then "open", after which `shown` is true as
        // if nothing had happened.
        shown = value;
        calls.push_back(value ? "open" : "close");
    }
    void onCreateRole() override { calls.push_back("createRole"); }
    void openLogin() override { calls.push_back("openLogin"); }
    void showLoginPanel() override { calls.push_back("panel"); }
    GameBase::WindowMgr::view::PopContainer* container() override { return nullptr; }

    bool shown = false;
    std::vector<std::string> calls;
};

// Each neighbour sends a frame of its own request id, so the peer sees the whole order.
constexpr uint16_t kEssential = 1, kBox = 4100, kDaily = 3900, kWelfare = 4101, kInvite = 107, kFriends = 1800,
                   kAchievements = 2900, kChests = 602, kGuild = 1100, kGuildBoss = 1163, kArena = 5100,
                   kHeroOffer = 1549, kRankRace = 4603;

// What a feature's manager keeps of the logged-in account.
class AccountData {
    // Registered with the Account lifetime, so it stands for feature managers that must not
    // survive a change of account. The reset and logout test fills it and then expects it gone.
    VELMORA_SINGLETON(AccountData, Shared, getInstance, Account)
public:
    AccountData() = default;
    std::string owner;
};

// Client and peer live in the same process, so nothing arrives until the event loop runs. Tests
// therefore send or press something, then wait with `runLoopUntil` for a visible effect before
// they check anything else.
class LoginControllerTest : public LoginEnv {
protected:
    void SetUp() override {
        LoginEnv::SetUp();
        ::GameLoader::GlobalEventDispatcher = std::make_shared<runtime::EventDispatcher>();
        // The peer must exist before the address is written below, because the client is pointed
        // at the port that the peer reports.
        session = std::make_unique<testsupport::ServerSession>();
        // Monitors come from a scripted factory, so a test decides when the server counts as gone
        // and can count how many were made. The lambda holds `this` and is valid only while the
        // fixture lives.
        socket().setMonitorFactory([this](const std::string& h, int32_t p) { return monitors.make(h, p); });
        Config::ConfigManager::ip = "127.0.0.1";
        Config::ConfigManager::port = session->peer().port();
        // `AccountInfo` is static and would carry values over from an earlier test in the same
        // process. The server id 3 is expected again in the login message.
        Config::AccountInfo::serverId = 3;
        Config::AccountInfo::signStr.clear();
        Config::AccountInfo::level = 0;
        // The providers, the dispatcher and the address are in place before this method first asks
        // for the two controllers.
        provideLaterLibraries();
        controller().setLoginView(view);
        // The result is dropped; the call is there for the instance it brings to life, which has
        // to exist before a test sends a logout or reset event.
        LogoutController::getInstance();
    }
    void TearDown() override {
        // The controllers go first, while the dispatcher, the providers and the session they
        // worked with still exist.
        LogoutController::resetInstance();
        LoginController::resetInstance();
        // The provider holds a reference to this fixture, so leaving it in the seams would let a
        // later test call into a destroyed object.
        withdrawLaterLibraries();
        session.reset();
        // A static flag that the ways out of the game leave set to true; put back so that the next
        // test starts from false.
        Socket::CustomSocket::inStrictOrder = false;
        ::GameLoader::GlobalEventDispatcher.reset();
        // Drops the server time taken from message 105. With an old time left in place, a wait for
        // `serverTime() > 0` would end before the new message was handled.
        GameBase::TimeMgr::TimeMgr::resetInstance();
        LoginEnv::TearDown();
    }

    // Every library and feature the login asks, as one fake: requests become
    // frames, the rest is recorded.
    struct LaterLibraries : LoginMainScreenAsks,
                            LoginBattleAsks,
                            LoginWelfareAsks,
                            LoginSocialAsks,
                            LoginRewardsAsks,
                            LoginGuildAsks,
                            LoginGuildBossAsks,
                            LoginArenaAsks,
                            LoginHeroGrowthAsks,
                            LoginHeroAsks,
                            LoginRankAsks,
                            LoginPurchaseAsks,
                            LoginAlertAsks {
        // Keeps a plain reference to the fixture and owns nothing of it. The recorded results land
        // in the fixture's own fields, so they can be read without reaching for this object.
        explicit LaterLibraries(LoginControllerTest& test) : test(test) {}
        // Goes out through the client's real socket with an id and no message object, so these
        // requests mix with the controller's own in the order in which they were made.
        void send(uint16_t id) { test.socket().sendMessage(id); }
        void requestEssentialData() override { send(kEssential); }
        void boxInfo() override { send(kBox); }
        void dailyAward() override { send(kDaily); }
        void welfareInit() override { send(kWelfare); }
        void inviteData() override { send(kInvite); }
        void friendList() override { send(kFriends); }
        void achievements() override { send(kAchievements); }
        void activityChests() override { send(kChests); }
        void guildHelp() override { send(kGuild); }
        void guildBossState() override { send(kGuildBoss); }
        void arenaInit() override { send(kArena); }
        void heroOfferRefresh() override { send(kHeroOffer); }
        void rankRaceTable() override { send(kRankRace); }
        // Main view and scene changes share one list, which lets a test tell the normal entry
        // ("main") from the opening battle ("scene 10000") and notice if both happened.
        void openMainView() override { test.entered.push_back("main"); }
        void switchScene(int32_t scene) override { test.entered.push_back("scene " + std::to_string(scene)); }
        void lineupUnlockCheck(int32_t level) override { test.unlockChecks.push_back(level); }
        // An empty value, the fixture's default, means that no purchase is under way.
        runtime::Value pendingPurchase() override { return test.purchase; }
        void purchaseHandedOver() override { ++test.payments; }
        // Nothing is shown and the answer is not run. Text and button are joined into one string,
        // so texts 1126 and 1127 give "lost/retry", and the test calls `confirm` later in the
        // player's place.
        void showDisconnectAlert(const std::string& text, const std::string& ok,
                                 std::function<void()> answer) override {
            test.alerts.push_back(text + "/" + ok);
            test.confirm = std::move(answer);
        }
        LoginControllerTest& test;
    };

    // The fold provides one shared object under each listed interface, from left to right. An
    // interface has to appear in the bases of `LaterLibraries`, in the provide list and in the
    // withdraw list; missing from the last, it would stay in its seam after the fixture is gone.
    template <class... Asks>
    static void provide(const std::shared_ptr<LaterLibraries>& later) {
        (Seam<Asks>::provide(later), ...);
    }
    // Can run on seams that are already empty: one test withdraws everything itself and `TearDown`
    // then does so again.
    template <class... Asks>
    static void withdraw() {
        (Seam<Asks>::withdraw(), ...);
    }
    void provideLaterLibraries() {
        provide<LoginMainScreenAsks, LoginBattleAsks, LoginWelfareAsks, LoginSocialAsks, LoginRewardsAsks,
                LoginGuildAsks, LoginGuildBossAsks, LoginArenaAsks, LoginHeroGrowthAsks, LoginHeroAsks, LoginRankAsks,
                LoginPurchaseAsks, LoginAlertAsks>(std::make_shared<LaterLibraries>(*this));
    }
    static void withdrawLaterLibraries() {
        withdraw<LoginMainScreenAsks, LoginBattleAsks, LoginWelfareAsks, LoginSocialAsks, LoginRewardsAsks,
                 LoginGuildAsks, LoginGuildBossAsks, LoginArenaAsks, LoginHeroGrowthAsks, LoginHeroAsks, LoginRankAsks,
                 LoginPurchaseAsks, LoginAlertAsks>();
    }

    static LoginController& controller() { return LoginController::GetInstance(); }
    Socket::CustomSocket& socket() { return session->socket(); }
    testsupport::ProtocolPeer& peer() { return session->peer(); }

    // Imitates the channel's success event, with the account fields nested under "data". The event
    // is dispatched directly, so its effect on `AccountInfo` and the view can be checked without
    // running the loop.
    void channelLogin(const std::string& token) {
        common::Events::ParamEvent event(
            "platFormLoginSuccess",
            runtime::Value::object({{"data", runtime::Value::object({{"userName", "ann"},
                                                                     {"timestamp", 1700000000},
                                                                     {"signStr", token},
                                                                     {"suid", "s-ann"},
                                                                     {"bindphone", 1}})}}));
        ::GameLoader::GlobalEventDispatcher->dispatchEvent(event);
    }
    // Presses login and waits for the login message at the peer.
    std::shared_ptr<msg::CCMD100> pressLogin() {
        // The peer's log may still hold login messages from earlier presses, so the wait is for
        // one more than before. A null result means that none came, which is why callers wrap the
        // press in `ASSERT_TRUE`.
        size_t before = count(100);
        controller().login();
        if (!runLoopUntil([&] { return count(100) > before; })) return nullptr;
        return lastSent<msg::CCMD100>(100);
    }
    // Counts what the peer has logged since the last `clearReceived`. The comparison adds 1 for a
    // match and 0 otherwise.
    size_t count(uint16_t id) {
        size_t n = 0;
        for (auto got : peer().receivedIds()) n += got == id;
        return n;
    }
    // Searches from the newest message backwards and stops at the first with this id. The result
    // is null if there is none, or if that message is not of type `T`.
    template <class T>
    std::shared_ptr<T> lastSent(uint16_t id) {
        const auto& all = peer().received();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->id == id) return std::dynamic_pointer_cast<T>(it->message);
        return nullptr;
    }
    // The peer answers the login; true once the client has handled it (it sends 101 on state 0).
    void reply100(int32_t state, int32_t userId = 42) {
        // Only sends the reply. The caller has to run the loop until an effect shows, such as a
        // new 101 for state 0 or a view call for a refusal.
        auto m = std::make_shared<msg::SCMD100>();
        m->a_state = Int8(state);
        m->b_userId = Int32(userId);
        m->c_suid = std::string("s-ann");
        peer().send(100, m);
    }
    void sendRoleData(int32_t isBattle = 0) {
        auto role = std::make_shared<msg::SCMD101>();
        role->a_userName = std::string("Ann");
        // Level 5 is the starting point of the level test. The battle flag alone does not open the
        // battle: the controller must also have `isFirstLogin` set.
        role->c_level = Int16(5);
        role->h_isBattle = Int8(isBattle);
        peer().send(101, role);
    }
    template <class T>
    void send(uint16_t id, const std::shared_ptr<T>& m) {
        peer().send(id, m);
    }
    // Channel login, login press, accepted, role data: the player is on the main screen.
    void logInToMainScreen() {
        // A failed `ASSERT` in here leaves only this helper; the test is marked as failed but goes
        // on with its next line.
        channelLogin("tok");
        ASSERT_TRUE(pressLogin());
        reply100(0);
        ASSERT_TRUE(runLoopUntil([&] { return count(101) == 1; }));
        sendRoleData();
        // `LoginProgress` is 0 when logged out, 1 once the login is accepted and 2 after the role
        // data has been handled.
        ASSERT_TRUE(runLoopUntil([] { return LoginController::LoginProgress == 2; }));
    }
    // The peer closes the connection; the monitor finds the server gone.
    void dropConnection() {
        // Both counts are taken before the drop, because the waits below look for one more monitor
        // and one more alert than there were. Counting afterwards could miss one that had already
        // been made.
        size_t made = monitors.made.size(), shown = alerts.size();
        peer().dropClient();
        ASSERT_TRUE(runLoopUntil([&] { return monitors.made.size() > made; }));
        // The closed connection by itself only leads to a new monitor. The alert follows when that
        // monitor reports that the server cannot be reached, so the two waits must stay in this
        // order.
        monitors.last().reportStatus(false);
        ASSERT_TRUE(runLoopUntil([&] { return alerts.size() > shown; }));
    }

    // Replaces the texts by short words for the life of the fixture. 1126 and 1127 are the plain
    // alert's text and button, 1128 and 1129 those for a login elsewhere, and 1131 is the float
    // for a refused role.
    testsupport::ScopedTexts moreTexts{{1125, "channel login "}, {1126, "lost"},    {1127, "retry"},
                                       {1128, "elsewhere"},      {1129, "leave"},   {1130, "banned"},
                                       {1131, "no such name"}};
    std::unique_ptr<testsupport::ServerSession> session;
    testsupport::ScriptedMonitors monitors;
    std::shared_ptr<FakeLoginView> view = std::make_shared<FakeLoginView>();
    std::vector<std::string> alerts;
    // Empty until an alert has been shown, and calling an empty `std::function` throws.
    // `dropConnection` waits for the alert, so tests call this after it; a later alert replaces
    // the stored answer.
    std::function<void()> confirm;
    std::vector<std::string> entered;
    std::vector<int32_t> unlockChecks;
    runtime::Value purchase;
    int payments = 0;
};

TEST_F(LoginControllerTest, ChannelLoginToTheMainScreen) {
    channelLogin("tok");
    EXPECT_EQ(Config::AccountInfo::userName, "ann");
    EXPECT_EQ(Config::AccountInfo::suid, "s-ann");
    EXPECT_EQ(Config::AccountInfo::bindphone, 1);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"panel", "openLogin"}));
    // The token goes to the server but must not reach the log, so each collected line is searched
    // for it.
    for (const auto& line : logLines) EXPECT_EQ(line.find("tok"), std::string::npos) << line;

    auto first = pressLogin();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first->a_Account, "ann");
    EXPECT_EQ(first->b_serverId->value, 3);
    EXPECT_EQ(first->c_timeStamp, 1700000000);
    EXPECT_EQ(*first->d_SinKey, "tok");
    // 0 marks a fresh login; a re-login after a drop sends 1 in this field.
    EXPECT_EQ(first->e_ReConnect->value, 0);
    EXPECT_EQ(*first->f_uid, "s-ann");
    EXPECT_EQ(first->g_platformId->value, 7);

    // A second press while connected neither connects again nor subscribes twice.
    controller().login();
    reply100(0, 42);
    ASSERT_TRUE(runLoopUntil([&] { return count(101) >= 1; }));
    // The peer has taken one connection although login was pressed twice, so the second press
    // reused the one that was open.
    EXPECT_EQ(peer().accepted(), 1u);
    EXPECT_EQ(LoginController::LoginProgress, 1);
    EXPECT_EQ(Config::AccountInfo::id, 42);

    sendRoleData(1);  // the opening battle needs a role made in this run
    ASSERT_TRUE(runLoopUntil([] { return LoginController::LoginProgress == 2; }));
    // A second subscription would have handled the accepted reply twice and sent a second 101.
    EXPECT_EQ(count(101), 1u);
    // The role data asked for the battle, yet the main view opens, because `isFirstLogin` was not
    // set here.
    EXPECT_EQ(entered, (std::vector<std::string>{"main"}));
    EXPECT_EQ(Config::AccountInfo::nickName, "Ann");
    EXPECT_FALSE(view->shown);
}

TEST_F(LoginControllerTest, WithoutATokenTheLoginCarriesThePlaceholder) {
    channelLogin("");
    auto sent = pressLogin();
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent->d_SinKey, "key");
}

TEST_F(LoginControllerTest, ReplyStatesAndAFreshLoginAfterARefusal) {
    struct Case {
        int32_t state;
        std::vector<std::string> viewCalls;
        // State 1 keeps the connection because role creation goes on over it; the other two
        // refusals close it.
        bool connectionKept;
    };
    const Case cases[] = {
        {1, {"createRole"}, true},
        {2, {"close", "open"}, false},  // banned: the screen afresh
        {9, {"panel"}, false},          // unknown: the enter button again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        channelLogin("tok");
        // Taken before the first press, so a refused login counts one connection and the fresh
        // press after it another, which gives `accepted + 2` below.
        size_t accepted = peer().accepted();
        ASSERT_TRUE(pressLogin());
        // The channel login has already logged "panel" and "openLogin". Without this, the wait
        // below would end at once and the comparison would include them.
        view->calls.clear();
        reply100(c.state);
        ASSERT_TRUE(runLoopUntil([&] { return !view->calls.empty(); }));
        EXPECT_EQ(view->calls, c.viewCalls);
        EXPECT_EQ(socket().mainSocket().connected(), c.connectionKept);
        if (!c.connectionKept) {
            // A new press connects afresh and every reply is handled once.
            ASSERT_TRUE(pressLogin());
            EXPECT_EQ(peer().accepted(), accepted + 2);
            // The refused login must leave no listener behind: with one left over, the next
            // accepted reply would be handled twice and the count would grow by 2.
            size_t devices = count(101);
            reply100(0);
            ASSERT_TRUE(runLoopUntil([&] { return count(101) > devices; }));
            // Lets pending work run, so that a doubled 101 has a chance to show before the exact
            // count is checked.
            runtime::EventLoop::instance().runPending();
            EXPECT_EQ(count(101), devices + 1);
        }
        // Brings the controller back to a logged-out state, and the cleared log keeps this case's
        // messages out of the next one's counts.
        controller().logout();
        peer().clearReceived();
    }
}

TEST_F(LoginControllerTest, RoleCreationAnswers) {
    channelLogin("tok");
    ASSERT_TRUE(pressLogin());
    reply100(1);
    ASSERT_TRUE(runLoopUntil([&] { return !view->calls.empty(); }));

    std::vector<std::string> floats;
    // The listener writes to `floats` by reference, so `floats` is declared first and outlives the
    // handle kept in `sub`.
    auto sub = common::Events::GameDispatcher::addNotify("FlutterWordEffect", runtime::Listener([&](runtime::Event* e) {
        floats.push_back(static_cast<common::Events::ParamEvent*>(e)->param.get("txt").toString());
    }));
    auto refused = std::make_shared<msg::SCMD102>();
    refused->a_state = Int8(1);
    send(102, refused);
    ASSERT_TRUE(runLoopUntil([&] { return !floats.empty(); }));
    EXPECT_EQ(floats, (std::vector<std::string>{"no such name"}));

    auto done = std::make_shared<msg::SCMD102>();
    // After state 0 the client takes over the new account id, 77, and goes straight on to 101. The
    // single 100 checked below shows that it does not log in a second time.
    done->a_state = Int8(0);
    done->b_accountId = Int32(77);
    send(102, done);
    ASSERT_TRUE(runLoopUntil([&] { return count(101) == 1; }));
    EXPECT_EQ(count(100), 1u);
    EXPECT_EQ(Config::AccountInfo::id, 77);

    // Set by hand: together with the battle flag in the role data it leads to the scene change
    // instead of the main view.
    controller().isFirstLogin = true;
    sendRoleData(1);
    ASSERT_TRUE(runLoopUntil([&] { return !entered.empty(); }));
    EXPECT_EQ(entered, (std::vector<std::string>{"scene 10000"}));
}

TEST_F(LoginControllerTest, WithoutTheLaterLibrariesTheFirstLoginStillReachesTheMainScreen) {
    withdrawLaterLibraries();
    // Only the main screen gets a provider again. With the battle library absent, the same role
    // data that opens the battle elsewhere has to lead to the main view.
    Seam<LoginMainScreenAsks>::provide(std::make_shared<LaterLibraries>(*this));
    channelLogin("tok");
    ASSERT_TRUE(pressLogin());
    reply100(0);
    ASSERT_TRUE(runLoopUntil([&] { return count(101) == 1; }));
    controller().isFirstLogin = true;
    sendRoleData(1);
    ASSERT_TRUE(runLoopUntil([&] { return !entered.empty(); }));
    EXPECT_EQ(entered, (std::vector<std::string>{"main"})) << "no battle: no opening battle";

    // Nothing answers the re-login's data requests: the controller's own go out alone.
    Seam<LoginMainScreenAsks>::withdraw();
    peer().send(LoginController::LOGIN_FINISHED_CMD);
    ASSERT_TRUE(runLoopUntil([] { return LoginController::GetInstance().isFirstLoginFinished(); }));
    peer().clearReceived();
    // Runs the data requests directly, without a drop. What arrives, 2500 and then 1809, is what
    // the controller sends itself; in the full order below these two stand among the neighbours'
    // requests.
    LoginRequest::instance().reconnectRequest();
    ASSERT_TRUE(runLoopUntil([&] { return count(1809) == 1; }));
    EXPECT_EQ(peer().receivedIds(), (std::vector<uint16_t>{2500, 1809}));
}

TEST_F(LoginControllerTest, ADropOnTheMainScreenReLogsInAndAsksForTheDataAgain) {
    logInToMainScreen();
    auto first = lastSent<msg::CCMD100>(100);
    ASSERT_TRUE(first);

    dropConnection();
    EXPECT_EQ(alerts, (std::vector<std::string>{"lost/retry"}));
    EXPECT_TRUE(controller().isClosePop());

    // Cleared so that the counts and the order checked below begin with the re-login.
    peer().clearReceived();
    confirm();
    ASSERT_TRUE(runLoopUntil([&] { return count(100) == 1; }));
    auto again = lastSent<msg::CCMD100>(100);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->e_ReConnect->value, 1);
    // The re-login repeats the account, token and server of the first login without a new channel
    // login.
    EXPECT_EQ(*again->a_Account, *first->a_Account);
    EXPECT_EQ(*again->d_SinKey, *first->d_SinKey);
    EXPECT_EQ(again->b_serverId->value, first->b_serverId->value);

    reply100(0);
    // The rank race request comes last in the sequence, so once it has arrived the whole order can
    // be compared.
    ASSERT_TRUE(runLoopUntil([&] { return count(kRankRace) == 1; }));
    std::vector<uint16_t> order = peer().receivedIds();
    EXPECT_EQ(order,
              (std::vector<uint16_t>{100, kEssential, 2500, kBox, kDaily, kWelfare, kInvite, kFriends, kAchievements,
                                     kChests, kGuild, kGuildBoss, 1809, kArena, kHeroOffer, kRankRace}));
    // A re-login asks for the data directly and skips the 101 that a fresh login sends.
    EXPECT_EQ(count(101), 0u);

    // Once the login's end arrived, the main model's first requests are not repeated.
    peer().send(LoginController::LOGIN_FINISHED_CMD);
    ASSERT_TRUE(runLoopUntil([] { return LoginController::GetInstance().isFirstLoginFinished(); }));
    alerts.clear();
    dropConnection();
    peer().clearReceived();
    confirm();
    ASSERT_TRUE(runLoopUntil([&] { return count(100) == 1; }));
    reply100(0);
    ASSERT_TRUE(runLoopUntil([&] { return count(kRankRace) == 1; }));
    EXPECT_EQ(count(kEssential), 0u);
}

TEST_F(LoginControllerTest, ARefusedReLoginOnTheMainScreenAsksForNoData) {
    // State 1 normally leads to role creation on an open connection. From the main screen it has
    // to end like a ban: login screen open, connection closed, progress 0.
    for (int32_t state : {1, 2}) {
        SCOPED_TRACE(state);
        logInToMainScreen();
        dropConnection();
        confirm();
        // The log holds the 100 of the first login and that of the re-login. It is cleared only
        // after both have arrived, so anything found later must have come after the refusal.
        ASSERT_TRUE(runLoopUntil([&] { return count(100) >= 2; }));
        peer().clearReceived();
        view->calls.clear();
        reply100(state);
        ASSERT_TRUE(runLoopUntil([&] { return !view->calls.empty() && view->calls.back() == "open"; }));
        runtime::EventLoop::instance().runPending();
        EXPECT_TRUE(peer().receivedIds().empty());
        EXPECT_EQ(LoginController::LoginProgress, 0);
        EXPECT_FALSE(socket().mainSocket().connected());
        alerts.clear();
    }
}

TEST_F(LoginControllerTest, LoginElsewhereTurnsTheAlertIntoALogout) {
    logInToMainScreen();
    auto notice = std::make_shared<Socket::sysCmd::SCMD9002>();
    notice->a_ErrCode = Int16(Socket::sysCmd::SCMD9002::ERROR_LOGIN_OTHERPLACE);
    peer().send(9002, notice);
    // The notice has to be handled before the connection drops, because the alert picks its text
    // and its answer when it is shown.
    ASSERT_TRUE(runLoopUntil([] { return LoginController::GetInstance().isLoginedOtherPlace(); }));
    dropConnection();
    EXPECT_EQ(alerts, (std::vector<std::string>{"elsewhere/leave"}));

    view->calls.clear();
    confirm();
    // Here the answer logs out instead of reconnecting, and it does so within the call, so no wait
    // is needed.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"open"}));
    EXPECT_EQ(LoginController::LoginProgress, 0);
    EXPECT_FALSE(controller().isClosePop());

    // The next login's plain drop offers the reconnection again.
    alerts.clear();
    // Checks that the mark of the login elsewhere ended with the logout; left set, this plain drop
    // would show "elsewhere/leave" again.
    logInToMainScreen();
    dropConnection();
    EXPECT_EQ(alerts, (std::vector<std::string>{"lost/retry"}));
    confirm();
    ASSERT_TRUE(runLoopUntil([&] { return socket().mainSocket().connected(); }));
}

TEST_F(LoginControllerTest, AFailedLoginNoticeLogsTheChannelOutAndInAgain) {
    auto& channel = GameBase::platform::PlatformSDK::getInstance();
    channel.createSDK();
    std::vector<std::string> channelCalls;
    // The channel is observed through its log lines. The filter keeps login and logout alone, so
    // other lines do not disturb the comparison of their order.
    channel.setLogFunc([&](const std::string& line) {
        if (line == "quokkasdk:login" || line == "quokkasdk:logout") channelCalls.push_back(line);
    });
    logInToMainScreen();
    auto notice = std::make_shared<Socket::sysCmd::SCMD9002>();
    notice->a_ErrCode = Int16(Socket::sysCmd::SCMD9002::ERROR_LOGIN_FAIL);
    peer().send(9002, notice);
    ASSERT_TRUE(runLoopUntil([&] { return channelCalls.size() >= 2; }));
    EXPECT_EQ(channelCalls, (std::vector<std::string>{"quokkasdk:logout", "quokkasdk:login"}));
    EXPECT_FALSE(controller().isLoginedOtherPlace());
    // The log function refers to the local `channelCalls`, so the singleton holding it must not
    // outlive this test.
    GameBase::platform::PlatformSDK::resetInstance();
}

TEST_F(LoginControllerTest, ResetAndLogoutLeaveNoConnectionAndNoReconnection) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> viewCalls;
    };
    // Three ways out: a reset notice, a logout from inside the game and a logout by the channel.
    // The reset leaves the view untouched; the other two open the login screen.
    const Case cases[] = {
        {"reset", [] { common::Events::GameDispatcher::sendNotify(common::Events::ModuleCmuEvents::RESET_GAME); }, {}},
        {"in game", [] { common::Events::GameDispatcher::sendNotify(common::Events::ModuleCmuEvents::LOGOUT_COUNT); },
         {"open"}},
        {"channel",
         [] {
             common::Events::ParamEvent e("platFormLogout");
             ::GameLoader::GlobalEventDispatcher->dispatchEvent(e);
         },
         {"open"}},
    };
    // Every way out forgets the account's private settings, so the next account never sends them.
    struct PrivateSettings : GameBase::logout::controller::LogoutControllerAsks {
        void clearPrivateSettings() override { ++cleared; }
        int cleared = 0;
    };
    auto settings = std::make_shared<PrivateSettings>();
    common::Seams::ScopedProvider<GameBase::logout::controller::LogoutControllerAsks> provided(settings);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings->cleared = 0;
        // `logInToMainScreen` waits for exactly one 101, so the previous round's must be gone.
        peer().clearReceived();
        logInToMainScreen();
        // Writes the account file, so that the check below can tell a kept file from a removed
        // one: the channel's logout removes it, the other two ways keep it.
        Config::AccountInfo::save();
        size_t madeMonitors = monitors.made.size();
        view->calls.clear();
        AccountData::getInstance()->owner = "account A";
        LogoutController* logout = &LogoutController::getInstance();
        c.run();
        // Must come before the next check, because `getInstance` there creates a new `AccountData`
        // and the registry would no longer be empty.
        EXPECT_TRUE(common::SingletonRegistry::living(common::Lifetime::Account).empty());
        EXPECT_EQ(AccountData::getInstance()->owner, "") << "the next account finds a new, empty one";
        EXPECT_EQ(&LogoutController::getInstance(), logout) << "lives for the process";
        EXPECT_EQ(view->calls, c.viewCalls);
        EXPECT_FALSE(socket().mainSocket().connected());
        EXPECT_TRUE(Socket::CustomSocket::inStrictOrder);
        EXPECT_EQ(LoginController::LoginProgress, 0);
        runtime::EventLoop::instance().runPending();
        EXPECT_TRUE(alerts.empty());
        // No new monitor and no alert: closing the connection on purpose must not be taken for a
        // drop that calls for reconnecting.
        EXPECT_EQ(monitors.made.size(), madeMonitors);
        EXPECT_EQ(runtime::File(Config::AccountInfo::cookiePath()).exists(), std::string(c.name) != "channel");
        EXPECT_EQ(settings->cleared, 1);
    }
}

TEST_F(LoginControllerTest, LevelServerTimeAndPayCode) {
    logInToMainScreen();
    std::vector<std::string> bus;
    runtime::Subscriptions subs;
    for (const char* name : {"Event_Role_Upgrade", "userDataUpdate"})
        subs += common::Events::GameDispatcher::addNotify(
            name, runtime::Listener([&bus](runtime::Event* e) { bus.push_back(e->type()); }));

    struct LevelCase {
        int32_t level;
        std::vector<std::string> events;
        std::vector<int32_t> checks;
    };
    // Starting from level 5: 5 to 5 changes nothing and checks no unlocks, 5 to 7 is an upgrade
    // and checks 7, and 7 to 6 is no upgrade but still checks 6.
    const LevelCase levels[] = {
        {5, {"userDataUpdate"}, {}},
        {7, {"Event_Role_Upgrade", "userDataUpdate"}, {7}},
        {6, {"userDataUpdate"}, {6}},
    };
    for (const auto& c : levels) {
        SCOPED_TRACE(c.level);
        bus.clear();
        unlockChecks.clear();
        auto m = std::make_shared<msg::SCMD103>();
        m->a_level = Int16(c.level);
        m->b_currExp = 12;
        send(103, m);
        // "userDataUpdate" comes last in each case, so seeing it at the end of the list means that
        // the level message has been fully handled.
        ASSERT_TRUE(runLoopUntil([&] { return !bus.empty() && bus.back() == "userDataUpdate"; }));
        EXPECT_EQ(bus, c.events);
        EXPECT_EQ(unlockChecks, c.checks);
        EXPECT_EQ(Config::AccountInfo::level, c.level);
        EXPECT_EQ(Config::AccountInfo::currExp, 12u);
    }

    auto time = std::make_shared<msg::SCMD105>();
    time->a_time = 1500000000u;
    send(105, time);
    ASSERT_TRUE(runLoopUntil([] { return GameBase::TimeMgr::TimeMgr::getInstance()->serverTime() > 0; }));
    // The message carries seconds and the manager keeps milliseconds: 1500000000 becomes
    // 1500000000000.
    EXPECT_EQ(GameBase::TimeMgr::TimeMgr::getInstance()->serverTime(), 1500000000000.0);

    // A pay code opens the payment only for the purchase under way, at its amount.
    struct PayCase {
        runtime::Value goods;
        int32_t money;
        int payments;
    };
    // The code is for 6 each time. Nothing under way gives no payment, a purchase of 30 does not
    // match, and a purchase of 6 opens exactly one.
    const PayCase pays[] = {
        {runtime::Value(), 6, 0},
        {runtime::Value::object({{"desc", "gems"}, {"money", 30}}), 6, 0},
        {runtime::Value::object({{"desc", "gems"}, {"money", 6}}), 6, 1},
    };
    double marker = 1500000000000.0;
    for (const auto& c : pays) {
        purchase = c.goods;
        payments = 0;
        auto code = std::make_shared<Socket::welfareCmd::SCMD4204>();
        code->a_payCode = std::string("P1");
        code->b_money = c.money;
        send(4204, code);
        // The server time after it tells when the pay code has been handled.
        auto after = std::make_shared<msg::SCMD105>();
        // In the first round this is 1500000000 + 1 seconds, and the wait below looks for
        // 1500000001000 ms. The time moves on each round, so an earlier round's value cannot end
        // the wait, and whole numbers of this size compare exactly as doubles.
        after->a_time = static_cast<uint32_t>(marker / 1000) + 1;
        marker += 1000;
        send(105, after);
        ASSERT_TRUE(runLoopUntil([&] { return GameBase::TimeMgr::TimeMgr::getInstance()->serverTime() == marker; }));
        EXPECT_EQ(payments, c.payments);
    }
}

}  // namespace
