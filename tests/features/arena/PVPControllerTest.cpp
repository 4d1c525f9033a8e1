// Plunder's controller against the loopback peer: every request byte for
// byte, the rob and revenge decision table with the purchase confirmation,
// a revenge keeping its report until the server starts the fight, the report
// pushes, marking read, the result request sent once, and the refusal 117.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "core/Config/ConfigManager.h"
#include "features/arena/Module/pvp/controller/PVPController.h"
#include "features/arena/Module/pvp/model/PVPEvent.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1902.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "net/Socket/pvpCmd/SCMD1904.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/arena/support/ArenaEnv.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace pvpcontroltest {
namespace {

using arenatest::ArenaEnv;
using ::common::uiComponents::Alert;
using Module::pvp::controller::PVPController;
using Module::pvp::model::PVPManager;
namespace msg = ::Socket::pvpCmd;

// Both ids must match the copy table written in SetUp: the controller asks for a result after
// leaving the type 4 copy and not after the type 1 copy.
constexpr int32_t PVP_SCENE = 801;    // a plunder copy (type 4)
constexpr int32_t STORY_SCENE = 802;  // any other copy

PVPManager& pvp() { return *PVPManager::getInstance(); }
constexpr auto report = arenatest::plunderReport;
// Ids in list order, so comparisons also check where a report was put, not just that it is there.
std::vector<int32_t> listed() { return arenatest::reportIds(pvp().reportList()); }

// Server messages are pushed through the peer, and requests are read back as "command:bytes" by
// frames(), which empties what it returns. Many tests call it once without using the result, to
// drop requests that belong to the preparation.
class PVPControl : public ArenaEnv {
protected:
    void SetUp() override {
        ArenaEnv::SetUp();
        // When the environment is not ready, the members stay empty. TearDown runs all the same
        // and has to cope with that.
        if (!ready()) return;
        // The table is written before the controller is fetched, so it is in place when a scene's
        // type is looked up.
        bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + GameBase::MinorFight::model::MSSceneManger::COPY_FILE,
                     amf3Table({runtime::Value::object({{"id", PVP_SCENE}, {"type", 4}, {"name", "rob"}}),
                                runtime::Value::object({{"id", STORY_SCENE}, {"type", 1}, {"name", "story"}})}));
        connect();
        ctl = PVPController::getInstance();
        // The listener captures this fixture, so the subscription must end before the fixture
        // does; TearDown clears it first.
        mBus += ::common::Events::GameDispatcher::addNotify(
            Module::pvp::model::PVPEvent::SHOW_PVP_RESULT,
            runtime::Listener([this](::common::Events::ParamEvent* e) { results.push_back(e->param); }));
    }
    void TearDown() override {
        mBus.clear();
        ctl.reset();
        ArenaEnv::TearDown();
    }
    void robInfo(int32_t free, int32_t total, int32_t price) {
        auto info = std::make_shared<msg::SCMD1900>();
        info->a1_freeRobNum = ::Socket::Int8(free);
        info->a2_totalRobNum = ::Socket::Int8(total);
        info->b_shuijingNum = price;
        // Fixed at 3, which is the second number in the confirmation text T1289<5,3>; the first is
        // the price.
        info->e_canBuyNum = ::Socket::Int32(3);
        push(1900, info);
    }
    // Sets the shared economy object directly and raises no event, so the amounts count from the
    // controller's next decision.
    static void money(int64_t crystal, int64_t diamond) {
        auto& economy = Module::Economy::EconomyManager::getInstance().economy();
        economy.crystal = crystal;
        economy.diamond = diamond;
    }
    void reports(std::vector<std::shared_ptr<msg::SCMD1904Node>> list) {
        auto m = std::make_shared<msg::SCMD1904>();
        m->a_reportList = std::move(list);
        push(1904, m);
    }
    void fight(int32_t scene, int32_t reportId) {
        auto m = std::make_shared<msg::SCMD1902>();
        m->a_sceneId = ::Socket::Int16(scene);
        m->b_reportId = reportId;
        push(1902, m);
    }
    void refuse(int32_t code, const std::string& text) {
        auto m = std::make_shared<::Socket::sysCmd::SCMD9002>();
        m->a_ErrCode = ::Socket::Int16(code);
        m->b_Content = text;
        push(9002, m);
    }
    // The confirmation's text and buttons, then the named button pressed ("" leaves it open).
    std::string answer(const std::string& button) {
        // Any count other than one is returned as text instead of failing here. Cases without a
        // confirmation expect exactly "alerts open: 0", and a surprise shows up in the comparison.
        if (Alert::openAlerts().size() != 1) return "alerts open: " + std::to_string(Alert::openAlerts().size());
        auto alert = Alert::openAlerts().front();
        std::string shown = alert->text();
        std::shared_ptr<::common::uiComponents::Scale9Button> pressed;
        for (const auto& b : alert->buttons()) {
            shown += " [" + b->name() + "]";
            if (b->name() == button) pressed = b;
        }
        // The press comes after the loop because it may close the alert, and the button list
        // should not change while it is being walked. The local pointers keep the alert and the
        // button alive meanwhile.
        if (pressed) tap(pressed.get());
        return shown;
    }
    static void exitScene(int32_t scene) {
        // The notification carries no scene, so the scene id has to be stored before it is sent.
        GameBase::MinorFight::model::MSSceneManger::getInstance()->sceneId = scene;
        ::common::Events::GameDispatcher::sendNotify(GameBase::MinorFight::controller::MinorController::EXIT_SCENE);
    }

    std::shared_ptr<PVPController> ctl;
    std::vector<runtime::Value> results;
    runtime::Subscriptions mBus;
};

TEST_F(PVPControl, RequestsGoOutByteForByte) {
    struct Case {
        std::function<void(PVPController&)> call;
        std::vector<std::string> frames;
    };
    // init asks for the rob information and the report list together. send1903 sends nothing
    // because no fight has set a report id yet.
    const std::vector<Case> cases = {
        {[](auto& c) { c.init(); }, {"1900:1", "1904:"}}, {[](auto& c) { c.send1900(2); }, {"1900:2"}},
        {[](auto& c) { c.send1901(); }, {"1901:"}},       {[](auto& c) { c.send1906(); }, {"1906:"}},
        {[](auto& c) { c.send1908(); }, {"1908:0"}},      {[](auto& c) { c.send1903(); }, {}},
    };
    for (const auto& c : cases) {
        c.call(*ctl);
        EXPECT_EQ(frames(), c.frames);
    }
}

TEST_F(PVPControl, RobAndRevengeFollowTheDecisionTable) {
    // An empty frame, tip or alert means that none may appear. Rob and revenge have separate
    // columns since their requests differ, and so do their tips when no robs are left.
    struct Case {
        const char* what;
        int32_t free, total, price;
        int64_t crystal, diamond;
        std::string robFrame, revengeFrame, tipRob, tipRevenge, alert;
    };
    const std::string ask = "T1289<5,3> [OK] [CANCEL]";
    // A free rob goes out without money. Otherwise a total of 0 refuses whatever the player owns,
    // while -1 still offers a purchase. Then crystals and diamonds are added: 3 + 2 covers a price
    // of 5, but not 6. The target 70000 is 65536 + 17 x 256 + 112, hence the bytes 0 1 17 112.
    const std::vector<Case> cases = {
        {"a free rob goes out", 1, 5, 5, 0, 0, "1902:0 1 17 112", "1905:0 0 0 9", "", "", ""},
        {"none left", 0, 0, 5, 99, 99, "", "", "WarnTip: T389", "WarnTip: T390", ""},
        {"-1 robs can still be bought", 0, -1, 5, 3, 2, "", "", "", "", ask},
        {"crystals and diamonds together pay", 0, 4, 5, 3, 2, "", "", "", "", ask},
        {"one short", 0, 4, 6, 3, 2, "", "", "WarnTip: T811", "WarnTip: T811", ""},
    };
    for (const Case& c : cases) {
        robInfo(c.free, c.total, c.price);
        money(c.crystal, c.diamond);
        reports({report(9, 2, 1)});
        frames();
        for (bool revenge : {false, true}) {
            // The tip is cleared for each direction, otherwise the rob's tip would be read again
            // as the revenge's.
            clearTip();
            if (revenge)
                ctl->send1905(9);
            else
                ctl->send1902(70000);
            const std::string& frame = revenge ? c.revengeFrame : c.robFrame;
            EXPECT_EQ(frames(), frame.empty() ? std::vector<std::string>{} : std::vector<std::string>{frame})
                << c.what << (revenge ? " (revenge)" : "");
            EXPECT_EQ(tip(), revenge ? c.tipRevenge : c.tipRob) << c.what;
            // Pressing CANCEL also closes the confirmation, so the revenge that follows starts
            // with no alert open.
            EXPECT_EQ(c.alert.empty() ? "alerts open: 0" : c.alert, answer("CANCEL")) << c.what;
            EXPECT_EQ(frames(), std::vector<std::string>{}) << c.what << ": cancelled";
        }
        EXPECT_EQ(listed(), std::vector<int32_t>{9}) << c.what << ": the report waits for the fight";
    }
}

TEST_F(PVPControl, OnlyAnExplicitOkBuysARob) {
    robInfo(0, 4, 5);
    money(10, 0);
    frames();
    ctl->send1902(70000);
    EXPECT_EQ(answer("OK"), "T1289<5,3> [OK] [CANCEL]");
    // OK buys a rob but does not send the 1902 that was asked for. The server's 1901 then makes
    // the controller fetch the rob information again.
    EXPECT_EQ(frames(), std::vector<std::string>{"1901:"}) << "the purchase only; the player robs again";
    push(1901);
    EXPECT_EQ(frames(), std::vector<std::string>{"1900:1"});

    // No new rob information was pushed, so there is still no free rob and the same question opens
    // again.
    ctl->send1902(70000);
    ASSERT_EQ(Alert::openAlerts().size(), 1u);
    auto alert = Alert::openAlerts().front();
    ::common::uiComponents::CloseEvent closed(::common::uiComponents::CloseEvent::CLOSE, false, -1);
    // A detail of -1 stands for closing without pressing a button, which must not be taken for an
    // OK.
    closed.detail = -1;
    alert->dispatchEvent(&closed);
    // The event alone is dispatched by hand, so the alert is also destroyed here and does not stay
    // open.
    alert->destroyAlert(alert.get());
    EXPECT_EQ(frames(), std::vector<std::string>{}) << "closed without OK";
}

TEST_F(PVPControl, ARevengeKeepsItsReportUntilTheFightStarts) {
    // One free rob lets the revenge go out at once, with no confirmation in between.
    robInfo(1, 5, 5);
    reports({report(7, 2, 0), report(9, 2, 1), report(11, 1, 0)});
    ctl->send1905(9);
    refuse(117, "busy server");
    EXPECT_EQ(tip(), "WarnTip: busy server");
    EXPECT_EQ(listed(), (std::vector<int32_t>{7, 9, 11})) << "a refused revenge loses nothing";

    ctl->send1905(9);
    // The fight that follows a revenge removes the report the revenge named, 9. The 300 in the
    // message is the new fight's own id and becomes reportId.
    fight(PVP_SCENE, 300);
    EXPECT_EQ(listed(), (std::vector<int32_t>{7, 11}));
    EXPECT_EQ(pvp().reportId, 300);
    // No revenge came before this fight. The 9 must have been forgotten by now, and the new id 301
    // must not be used to delete anything.
    fight(PVP_SCENE, 301);
    EXPECT_EQ(listed(), (std::vector<int32_t>{7, 11})) << "a rob's fight removes no report";
}

TEST_F(PVPControl, OnlyRefusal117ShowsItsText) {
    clearTip();
    // The text of any other code is not shown here, so 116 leaves the tip empty. For 117 the
    // server's own words are shown, not a text id.
    refuse(116, "other");
    EXPECT_EQ(tip(), "");
    refuse(117, "no robbing now");
    EXPECT_EQ(tip(), "WarnTip: no robbing now");
}

TEST_F(PVPControl, PushedReportsAndReading) {
    reports({report(1, 2, 0)});
    events();
    push(1907, report(2, 2, 0));
    EXPECT_EQ(listed(), std::vector<int32_t>{1}) << "a read push is ignored";
    push(1907, report(3, 2, 1));
    push(1907, report(4, 1, 1));
    // New reports go to the front, so the last one pushed, 4, comes first.
    EXPECT_EQ(listed(), (std::vector<int32_t>{4, 3, 1}));
    // Report 4 is a new attack report: it raises the event, but the count stays at 1 because
    // defence reports alone are counted.
    EXPECT_EQ(events(), (std::vector<std::string>{"MAIN_TAB_MSG_CHANGE 3/1902/1", "MAIN_TAB_MSG_CHANGE 3/1902/1"}));
    frames();
    // The reports are marked read and the count is announced as soon as the request goes out; no
    // answer from the server is pushed here.
    ctl->send1908();
    EXPECT_EQ(frames(), std::vector<std::string>{"1908:0"});
    EXPECT_EQ(pvp().newDefendReportNum(), 0);
    EXPECT_EQ(events(), std::vector<std::string>{"MAIN_TAB_MSG_CHANGE 3/1902/0"});
}

TEST_F(PVPControl, TheResultIsAskedOnce) {
    fight(PVP_SCENE, 300);
    frames();
    exitScene(STORY_SCENE);
    EXPECT_EQ(frames(), std::vector<std::string>{}) << "not a plunder copy";
    exitScene(PVP_SCENE);
    // The report id is sent in four bytes: 300 is 1 x 256 + 44.
    EXPECT_EQ(frames(), std::vector<std::string>{"1903:0 0 1 44"}) << "left before the steps were played";

    auto result = std::make_shared<msg::SCMD1903>();
    result->a_result = ::Socket::Int8(1);
    result->b_gold = 120;
    push(1903, result);
    // The result resets the report id to 0, and that is what stops further requests: leaving the
    // copy again and calling send1903 directly both send nothing.
    EXPECT_EQ(pvp().reportId, 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front().as<msg::SCMD1903>()->b_gold, 120);
    EXPECT_EQ(pvp().award()->b_gold, 120);

    exitScene(PVP_SCENE);
    ctl->send1903();
    EXPECT_EQ(frames(), std::vector<std::string>{}) << "the result has come";
}

}  // namespace
}  // namespace pvpcontroltest
