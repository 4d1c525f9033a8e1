// The main screen's entry with every library's steps installed, against the
// loopback peer: after openView("onLogin") and the window's "complete" the peer
// receives exactly the first-data routine's and the default content's frames in
// their order (bodies where they carry a value), a second "onLogin" sends the
// same burst again, and every step of the lists has its operation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BootServices.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/events/Event.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/request/LoginRequest.h"
#include "mainscreen/GameBase/Main/controller/LoginMainScreenAnswers.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/Main/controller/MainViewCtrl.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/guildBossCmd/SCMD1163.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/welfareCmd/SCMD4200.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LoopWait.h"
#include "tests/support/MainScreenFakes.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/Singletons.h"
#include "tests/support/TempDir.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/Module/sysTips/SysController.h"

using GameBase::Main::controller::MainHooks;
using GameBase::Main::controller::MainViewCtrl;
using Bytes = std::vector<uint8_t>;

namespace {

// The first-data routine's frames, then the default content's.
const std::vector<uint16_t> kBurst = {2013, 2001, 2011, 500, 501, 1200, 1210, 3010, 5200, 2015, 4703, 4105, 4104, 1100,
                                      1130, 1900, 1904, 4000, 4006, 4002, 4015, 4004, 4000, 4200, 4010, 4012, 4203,
                                      4100, 4210, 2500, 1500, 1518, 1522, 1526, 1527, 3900, 1703, 1407, 2206, 2202,
                                      2010, 107, 2900, 9005, 9005, 9011, 1530, 1800, 4102, 4102, 2700, 3902, 1544, 1561,
                                      1155, 1549, 5100, 1163, 1156, 1243, 4603,
                                      // default content
                                      602, 601, 4700, 4800, 4803, 1544, 4900, 4901, 1561, 1562};
constexpr size_t kFirstDataFrames = 61;
// Before them, once: what the controllers ask when the main view's registry makes them.
const std::vector<uint16_t> kRegistry = {4800, 1231, 2005, 4700};

// Frames whose body is a value, by their place in the burst.
const std::vector<std::pair<size_t, Bytes>> kBodies = {
    {0, {}},   {13, {0}}, {14, {0}}, {15, {1}}, {17, {0}},    {18, {0}}, {19, {0}},    {20, {1}},    {21, {0}},
    {22, {}},  {27, {0}}, {29, {}},  {35, {0}}, {36, {0}},    {38, {0}}, {39, {0}},    {43, {0, 1}}, {44, {0, 2}},
    {47, {0}}, {48, {2}}, {49, {3}}, {50, {0}}, {54, {0, 5}}, {55, {1}}, {57, {1, 0}}, {60, {}},
};

class FakeWindow : public GameBase::Main::view::MainView {
public:
    void setIsPop(bool) override {}
};

class MainScreenEntry : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::enterGameFolders(bundle, user);
        // The window starts loading its pictures: a store and queue of this test.
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        // The process's one connection (the game's tests may have made it already).
        Socket::CustomSocket::installForControllers();
        auto& socket = Socket::CustomSocket::getInstance();
        // Unanswered frames of an earlier test would be resent on connecting, as
        // after a reconnection; the game drops them on the first connection.
        socket.clearHungerList();
        socket.start("127.0.0.1", peer.port());
        ASSERT_TRUE(
            testsupport::runLoopUntil([&] { return socket.mainSocket().connected() && peer.clientConnected(); }));
        mSaved = MainHooks::table();
        app::installMainScreenSteps();
        common::Seams::Seam<GameBase::Main::controller::MainViewCtrlAsks>::provide(
            std::make_shared<testsupport::WindowMaker>([this] {
                window = std::make_shared<FakeWindow>();
                return window;
            }));
        mLevel = Config::AccountInfo::level;
        Config::AccountInfo::level = 1;
    }
    void TearDown() override {
        MainViewCtrl::resetInstance();
        MVCBase::MGController::disposeMgStatics();
        velmora::testing::endAllSingletons();
        common::Seams::Seam<GameBase::Main::controller::MainViewCtrlAsks>::withdraw();
        MainHooks::table() = mSaved;
        Config::AccountInfo::level = mLevel;
        window.reset();
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        Socket::CustomSocket::getInstance().close();
        Socket::CustomSocket::getInstance().clearHungerList();
        runtime::EventLoop::instance().runPending();
        common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
        testsupport::leaveGameFolders();
    }

    // The frames the peer received from `from` on, once `count` of them are there.
    std::vector<testsupport::ProtocolPeer::Received> frames(size_t from, size_t count) {
        const auto& received = peer.received();
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return received.size() >= from + count; }));
        return {received.begin() + std::min(from, received.size()), received.end()};
    }
    static std::vector<uint16_t> idsOf(const std::vector<testsupport::ProtocolPeer::Received>& frames) {
        std::vector<uint16_t> ids;
        for (const auto& f : frames) ids.push_back(f.id);
        return ids;
    }

    testsupport::TempDir bundle;
    testsupport::TempDir user;
    runtime::ScopedManualClock clock;
    testsupport::ProtocolPeer peer;
    std::shared_ptr<FakeWindow> window;

private:
    MainHooks::Table mSaved;
    int32_t mLevel = 0;
};

}  // namespace

TEST_F(MainScreenEntry, EveryStepOfTheListsHasItsOperation) {
    for (auto step : MainHooks::missing()) ADD_FAILURE() << GameBase::Main::controller::label(step);
}

TEST_F(MainScreenEntry, TheBurstFollowsTheWindowsCompleteAndEveryLaterLogin) {
    ASSERT_EQ(kBurst.size(), kFirstDataFrames + 10);
    auto ctrl = MainViewCtrl::getInstance();
    // The routine makes two controllers that the registry does not list.
    auto made = [](const char* name) {
        const auto& all = MVCBase::MGController::mgCtrls();
        return std::any_of(all.begin(), all.end(), [name](auto* c) { return c->className() == name; });
    };
    EXPECT_FALSE(made("VillageCtrl") || made("WelfareController"));
    size_t before = peer.received().size();
    ctrl->openView(MainViewCtrl::ON_LOGIN);
    ASSERT_TRUE(window);
    window->dispatchEventWith(engine::events::Event::COMPLETE);

    EXPECT_TRUE(made("VillageCtrl") && made("WelfareController"));
    auto first = frames(before, kRegistry.size() + kBurst.size());
    auto expected = kRegistry;
    expected.insert(expected.end(), kBurst.begin(), kBurst.end());
    EXPECT_EQ(idsOf(first), expected);
    ASSERT_EQ(first.size(), expected.size());
    EXPECT_TRUE(first.front().body.empty());
    first.erase(first.begin(), first.begin() + kRegistry.size());
    for (const auto& [index, body] : kBodies) EXPECT_EQ(first[index].body, body) << "frame " << index;

    ctrl->openView(MainViewCtrl::ON_LOGIN);
    auto second = frames(before + kRegistry.size() + first.size(), kBurst.size());
    EXPECT_EQ(idsOf(second), kBurst);
}

TEST_F(MainScreenEntry, AReLoginOnTheMainScreenAsksTheFeaturesAgainInOrder) {
    // The features answer from their modules (installed by SetUp), the main screen here.
    // The investment controller is made by the registry before, as in the game: made
    // by the routine it would ask for the state (4700) amid the routine's frames.
    MainHooks::table().steps.at(GameBase::Main::controller::MainStep::InvestPlanCtr)();
    size_t before = peer.received().size();
    {
        common::Seams::ScopedProvider<GameBase::Login::controller::LoginMainScreenAsks> mainScreen(
            std::make_shared<GameBase::Main::controller::LoginMainScreenAnswers>());
        GameBase::Login::request::LoginRequest::instance().reconnectRequest();
    }

    // The first-data routine (its end never came), then the re-requests.
    // The welfare and invitation requests went out once, with the routine.
    const std::vector<uint16_t> again = {2500, 3900, 1800, 2900, 602, 1100, 1163, 1156, 1809, 5100, 1549, 4603};
    // Frames an earlier test left in the connection's queue may come first: the
    // routine's and the re-requests' frames are the last ones.
    const size_t total = kFirstDataFrames + again.size();
    std::vector<uint16_t> ids;
    testsupport::runLoopUntil([&] {
        const auto& received = peer.received();
        ids = idsOf({received.begin() + static_cast<long>(std::min(before, received.size())), received.end()});
        return ids.size() >= total && std::equal(again.begin(), again.end(), ids.end() - again.size());
    });
    ASSERT_GE(ids.size(), total);
    ids.erase(ids.begin(), ids.end() - total);
    EXPECT_EQ(std::vector<uint16_t>(ids.begin(), ids.begin() + kFirstDataFrames),
              std::vector<uint16_t>(kBurst.begin(), kBurst.begin() + kFirstDataFrames));
    EXPECT_EQ(std::vector<uint16_t>(ids.begin() + kFirstDataFrames, ids.end()), again);
}

TEST_F(MainScreenEntry, AReLoginAfterTheLoginsEndKeepsTheHomePagesGuildBossMarker) {
    using Module::mainpage::controller::MainpageMrg;
    using Module::mainpage::controller::MainpageQuery;
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "welfare_gg.xml",
                 R"(<root><item id="85" title="Boss III" time="21:00-21:30"/></root>)");
    // The login's own connection, so that its end (1544) is heard: the re-login
    // then does not run the first data again.
    auto& socket = Socket::CustomSocket::getInstance();
    socket.close();
    struct Address {
        std::optional<std::string> ip = Config::ConfigManager::ip;
        int32_t port = Config::ConfigManager::port;
        ~Address() {
            Config::ConfigManager::ip = ip;
            Config::ConfigManager::port = port;
        }
    } saved;
    Config::ConfigManager::ip = std::string("127.0.0.1");
    Config::ConfigManager::port = peer.port();
    auto& login = GameBase::Login::controller::LoginController::GetInstance();
    login.login();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return socket.mainSocket().connected() && peer.clientConnected(); }));

    // As the local server answers: a member of guild 7; the activity list holds
    // no boss slot, which comes with the slot's answer (slot 85, running).
    constexpr int32_t now = 1'700'000'000;
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(now * 1000.0);
    peer.on(1100, [](testsupport::ProtocolPeer& p, const auto&) {
        auto member = std::make_shared<Socket::guildCmd::SCMD1100>();
        member->a_guildId = Socket::Int16(7);
        p.send(1100, member);
    });
    peer.on(4200, [](testsupport::ProtocolPeer& p, const auto&) {
        p.send(4200, std::make_shared<Socket::welfareCmd::SCMD4200>());
    });
    peer.on(1163, [](testsupport::ProtocolPeer& p, const auto&) {
        auto slot = std::make_shared<Socket::guildBossCmd::SCMD1163>();
        slot->a_type = Socket::Int8(1);
        slot->b_index = Socket::Int8(85);
        slot->c_hasFight = Socket::Int8(0);
        p.send(1163, slot);
        auto window = std::make_shared<Socket::welfareCmd::SCMD42Activity>();
        window->a_id = Socket::Int16(85);
        window->b_endTime = now + 1500;
        window->c_isShow = Socket::Int8(0);
        window->d_isShowTips = Socket::Int8(0);
        window->e_prepareTime = now - 300;
        p.send(4201, window);
    });

    auto ctrl = MainViewCtrl::getInstance();
    ctrl->openView(MainViewCtrl::ON_LOGIN);
    ASSERT_TRUE(window);
    window->dispatchEventWith(engine::events::Event::COMPLETE);
    auto marker = [] { return MainpageMrg::ask(MainpageQuery::GuildBossFight); };
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return marker() == 1; })) << "the first data show the marker";
    peer.send(GameBase::Login::controller::LoginController::LOGIN_FINISHED_CMD);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return login.isFirstLoginFinished(); }));

    {
        common::Seams::ScopedProvider<GameBase::Login::controller::LoginMainScreenAsks> mainScreen(
            std::make_shared<GameBase::Main::controller::LoginMainScreenAnswers>());
        GameBase::Login::request::LoginRequest::instance().reconnectRequest();
    }
    // The welfare reset drops every activity window at once; the answers bring the slot's back.
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return marker() == 1; }, 3000))
        << "the welfare reset and the activity list dropped the slot's window";
}
