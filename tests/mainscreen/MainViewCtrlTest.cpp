// The main-view controller and the first-data routine: the registry runs once in
// its order, the default content follows the window's "complete" the first time
// and every later "onLogin" at once, the notice window opens from level 7, and
// the routine forgets before it asks, every time, with the main screen's own
// requests going out in order against the loopback peer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "display/events/Event.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtr.h"
#include "mainscreen/GameBase/Main/controller/MainContentCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/Main/controller/MainViewCtrl.h"
#include "mainscreen/GameBase/Main/model/MainEssentialProxy.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/GameBase/role/RoleMediator.h"
#include "mainscreen/GameBase/vip/controller/VipController.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/Module/Economy/EconomyControal.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Module/mainpage/controller/MainpageCtrl.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/controler/PlaySoundEffect.h"
#include "tests/mainscreen/support/MainScreenEnv.h"
#include "tests/support/MainScreenFakes.h"
#include "tests/support/Singletons.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using GameBase::Main::controller::MainHooks;
using GameBase::Main::controller::MainStep;
using GameBase::Main::controller::MainViewCtrl;
using GameBase::Main::model::MainEssentialProxy;
using Calls = std::vector<std::string>;

namespace {

// A window that only records what the controller asks of it.
class FakeWindow : public GameBase::Main::view::MainView {
public:
    // It does not call the base, so the fake keeps no pop state of its own. A test reads one entry
    // per call, in call order, with the value passed.
    void setIsPop(bool value) override { pops.push_back(value); }
    std::vector<bool> pops;
};

// Runs each test against the real controller but with a replaceable step table and a fake window.
// The step table, the window seam and the account level are shared by the whole process, so
// whatever SetUp changes or saves here has to be put back in TearDown.
class MainViewCtrlTest : public mainscreentest::MainScreenEnv {
protected:
    void SetUp() override {
        MainScreenEnv::SetUp();
        // Taken before a test installs its own steps. `record` overwrites entries in the shared
        // table, and TearDown writes this copy back so that the next test starts from the usual
        // steps.
        mSaved = MainHooks::table();
        // The maker runs when the controller asks for a window, so `window` stays null until a
        // test calls `openView`. It keeps a second reference, which lets the test complete the
        // window and read its pops.
        common::Seams::Seam<GameBase::Main::controller::MainViewCtrlAsks>::provide(
            std::make_shared<testsupport::WindowMaker>([this] {
                window = std::make_shared<FakeWindow>();
                return window;
            }));
        mLevel = Config::AccountInfo::level;
    }
    void TearDown() override {
        MainViewCtrl::resetInstance();
        MainHooks::table() = mSaved;
        common::Seams::Seam<GameBase::Main::controller::MainViewCtrlAsks>::withdraw();
        Config::AccountInfo::level = mLevel;
        window.reset();
        Module::mainpage::controller::MainpageCtrl::resetInstance();
        velmora::testing::endAllSingletons();
        common::controler::PlaySoundEffect::onRemove();
        for (const char* tip : {"SaleTip", "TextTip"}) common::uiComponents::manager::TipsManager::unRegist(tip);
        MainScreenEnv::TearDown();
    }

    // Every step of the list records its name in `calls` instead of its work.
    void record(MainHooks::List list) {
        // Each closure holds its own copy of the step's name, because the loop variable is gone by
        // the time the step runs. It also holds `this`, so the recorded steps must leave the table
        // before the fixture is destroyed.
        for (MainStep step : MainHooks::steps(list))
            MainHooks::install(step, [this, n = std::string(label(step))] { calls.push_back(n); });
    }
    // Stands for the window having finished building, which the controller waits for. It needs a
    // window, so `openView` has to come first.
    void complete() { window->dispatchEventWith(engine::events::Event::COMPLETE); }
    // How often the default content ran: its last request marks each run.
    size_t defaultRuns() const { return std::count(calls.begin(), calls.end(), "MainpageCtrl.toGetZhengRong"); }

    // One list for all recorded lists, so the order between them can be checked as well as the
    // order within each.
    Calls calls;
    std::shared_ptr<FakeWindow> window;

private:
    MainHooks::Table mSaved;
    int32_t mLevel = 0;
};

}  // namespace

// The second `getInstance` is what tests "once": a registry run on each call would leave 142 names
// instead of 71.
TEST_F(MainViewCtrlTest, TheRegistryRunsOnceInItsOrder) {
    record(MainHooks::List::Registry);
    auto first = MainViewCtrl::getInstance();
    EXPECT_EQ(MainViewCtrl::getInstance(), first);
    std::vector<std::string_view> expected = MainHooks::names(MainHooks::List::Registry);
    // An assertion rather than an expectation, so a short list ends the test before the offsets
    // below reach past its end.
    ASSERT_EQ(calls.size(), 71u);
    EXPECT_TRUE(std::equal(calls.begin(), calls.end(), expected.begin()));
    // The content area before every feature; tip kinds and effect handlers between
    // the hero advancement and the mail.
    EXPECT_EQ(calls.front(), "MainContentCtrl");
    // The range is half open: positions 34 to 40, seven names.
    EXPECT_EQ(Calls(calls.begin() + 34, calls.begin() + 41),
              (Calls{"YLAdvanceCtrl", "SaleTip", "TextTip", "PlaySoundEffect", "CommonFlutterEffect",
                     "FlutterWordEffect", "MailViewCtrl"}));
}

// Nothing is recorded here, so the steps in the table do their real work and the test looks at
// what they leave behind.
TEST_F(MainViewCtrlTest, TheMainScreensOwnRegistryStepsMakeTheirParts) {
    MainViewCtrl::getInstance();
    EXPECT_TRUE(GameBase::role::RoleMediator::instance()->registered());
    for (const char* tip : {"SaleTip", "TextTip"})
        EXPECT_TRUE(common::uiComponents::manager::TipsManager::isRegistered(tip)) << tip;
    // The throw is the sign that a registry step has already made the one controller: a second
    // construction is refused.
    EXPECT_THROW(GameBase::vip::controller::VipController(), runtime::Error);
}

// `runs` counts the run caused by "complete" as well. The cases share one controller and one
// window, so they test calls on a window that is already built.
TEST_F(MainViewCtrlTest, OpenViewRunsTheDefaultContentOnCompleteOrOnALaterLogin) {
    struct Case {
        const char* name;
        runtime::Value second;  // the call after the window's "complete"
        size_t runs;
    };
    const Case cases[] = {
        {"login again", runtime::Value("onLogin"), 2},
        {"login as a field", runtime::Value::object({{"param", "onLogin"}}), 2},
        {"null", runtime::Value::null(), 1},
        {"nothing", runtime::Value(), 1},
        {"another text", runtime::Value("onBattle"), 1},
    };
    record(MainHooks::List::DefaultRequests);
    auto ctrl = MainViewCtrl::getInstance();
    ctrl->openView(MainViewCtrl::ON_LOGIN);
    ASSERT_TRUE(window);
    EXPECT_EQ(MainViewCtrl::view(), window);
    EXPECT_EQ(defaultRuns(), 0u) << "before the window is built";
    complete();
    EXPECT_EQ(defaultRuns(), 1u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        window->pops.clear();
        ctrl->openView(c.second);
        // The list was cleared after the first run, so that run is added back: "onLogin" again
        // gives 1 + 1 = 2, while null gives 0 + 1 = 1.
        EXPECT_EQ(defaultRuns() + 1, c.runs);
        // The window is raised once by every case, including those that run no default content.
        EXPECT_EQ(window->pops, std::vector<bool>{true});
    }
}

// Levels 6 and 7 stand on either side of the limit. Comparing whole lists also fixes the order:
// the home page comes first and the notice window second.
TEST_F(MainViewCtrlTest, TheNoticeWindowOpensFromLevelSevenAfterTheHomePage) {
    const std::pair<int32_t, Calls> cases[] = {
        {6, {"evt_show_content_1"}},
        {7, {"evt_show_content_1", "evt_show_ui_1001"}},
    };
    listen({"evt_show_content_1", "evt_show_ui_1001"});
    auto ctrl = MainViewCtrl::getInstance();
    for (const auto& [level, events] : cases) {
        Config::AccountInfo::level = level;
        ctrl->showDefaultContent();
        EXPECT_EQ(takeEvents(), events) << level;
    }
}

TEST_F(MainViewCtrlTest, TheDefaultContentAsksForTheFirstDataAndTheHomePageBeforeItsOwnRequests) {
    record(MainHooks::List::FirstRequests);
    record(MainHooks::List::DefaultRequests);
    listen({"evt_show_content_1"});
    MainViewCtrl::getInstance()->showDefaultContent();
    auto events = takeEvents();
    // The 41 first requests fill positions 0 to 40 and the ten default requests 41 to 50, so the
    // two names below sit on either side of the seam between the lists.
    ASSERT_EQ(calls.size(), 41u + 10u);
    EXPECT_EQ(calls[40], "ChongBangCtrl.getServerChongbangCfg");
    EXPECT_EQ(calls[41], "ActiveRewardCtr.toGetRewardBagList");
    EXPECT_EQ(events, Calls{"evt_show_content_1"});
}

// A routine that remembered having asked would stop at 62 names. Two full passes are expected, 124
// names, with the resets ahead of the requests in both.
TEST_F(MainViewCtrlTest, TheRoutineForgetsBeforeItAsksEachTime) {
    record(MainHooks::List::Resets);
    record(MainHooks::List::FirstRequests);
    MainEssentialProxy::getInstance().requestEssentialData();
    MainEssentialProxy::getInstance().requestEssentialData();
    Calls once;
    for (auto list : {MainHooks::List::Resets, MainHooks::List::FirstRequests})
        for (std::string_view name : MainHooks::names(list)) once.emplace_back(name);
    ASSERT_EQ(once.size(), 21u + 41u);
    Calls twice = once;
    // Copied from `once` and not from `twice` itself, since growing a vector can invalidate
    // iterators into it.
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(calls, twice);
}

// The real reset steps run here. Both values are set to something other than zero beforehand, so a
// step that cleared them would show.
TEST_F(MainViewCtrlTest, TheResetLeavesTheCurrenciesAndTheAccountRecord) {
    auto& economy = Module::Economy::EconomyManager::getInstance();
    economy.economy().gold = 4321;
    Config::AccountInfo::level = 9;
    MainEssentialProxy::getInstance().resetData();
    EXPECT_EQ(economy.economy().gold, 4321);
    EXPECT_EQ(Config::AccountInfo::level, 9);
}

TEST_F(MainViewCtrlTest, TheMainScreensOwnFirstRequestsLeaveInOrder) {
    // The later libraries' steps are not installed here: they are skipped.
    MainEssentialProxy::getInstance().requestEssentialData();
    std::vector<uint16_t> expected = {500, 501, 2500, 3900, 9005, 9005, 9011};
    // The requests cross a socket and arrive later than the call returns, so the list is taken
    // after the expected number is in.
    ASSERT_TRUE(waitForRequests(expected.size()));
    EXPECT_EQ(takeRequests(), expected);
}

TEST_F(MainViewCtrlTest, AStepThatThrowsLeavesTheOthers) {
    record(MainHooks::List::Resets);
    // Installed after `record`, so it replaces the recording step of the same name. It records
    // nothing itself, which leaves 20 of the 21 names, and the exception must not leave
    // `resetData`.
    MainHooks::install(MainStep::ItemManager_dispose, [] { throw runtime::Error("broken"); });
    MainEssentialProxy::getInstance().resetData();
    EXPECT_EQ(calls.size(), 20u);
}
