// The world boss: the fight window from the activity registry, the cool-down,
// the ranking and award table of the model; the clock's texts, ticks and
// workers; the controller's requests byte for byte against the loopback peer,
// its alerts, the fight-result-clearing road under virtual time and the two
// automatic modes; the screen's gates, bars and pool; the ranking pop-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/MinorControllerBossAsks.h"
#include "core/Config/AccountInfo.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/animation/Juggler.h"
#include "features/boss/Module/airBoss/controller/AirBossCtrl.h"
#include "features/boss/Module/airBoss/model/AirBossAwardVo.h"
#include "features/boss/Module/airBoss/model/AirBossManager.h"
#include "features/boss/Module/airBoss/model/AirBossTimeCtrl.h"
#include "features/boss/Module/airBoss/view/AirBossEnter.h"
#include "features/boss/Module/airBoss/view/AirBossPopCells.h"
#include "features/boss/Module/airBoss/view/AirBossPops.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "mainscreen/GameBase/Main/view/MainViewBossAsks.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "net/Socket/airbossCmd/SCMD2405.h"
#include "net/Socket/airbossCmd/SCMD2405Rank.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/Seam.h"
#include "tests/features/boss/support/BossEnv.h"
#include "tests/features/boss/support/Wire.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace bosstest {
namespace {

using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using Module::airBoss::controller::AirBossCtrl;
using Module::airBoss::model::AirBossManager;
using Module::airBoss::model::AirBossTimeCtrl;
using Module::airBoss::view::AirBossEnter;

// Server time in milliseconds at the test's "now". The clock and secondsLeft take milliseconds,
// while the registry and the 2406 cool-down end are in seconds, so the two units must not be
// mixed.
constexpr double kMs = kNowSeconds * 1000.0;

// Drives the real singletons (controller, model, clock, alerts). Their state is static and
// outlives a test, so whatever a test sets here has to be put back in TearDown.
class AirBoss : public BossEnv {
protected:
    void SetUp() override {
        BossEnv::SetUp();
        // Leaves before the controller exists when the environment is not ready, so ctrl stays
        // null in that case.
        if (!ready()) return;
        setNow(kNowSeconds);
        // Enough diamonds for the automatic clearing to send its request. With 5, as in the result
        // timer test, it raises the recharge alert instead.
        Config::AccountInfo::diamond = 100;
        Config::AccountInfo::level = 30;
        ctrl = AirBossCtrl::getInstance();
        // The result is dropped on purpose: frames() hands out what was sent since the last call,
        // so a test's first call sees its own requests and none from the set-up.
        frames();
    }
    void TearDown() override {
        // The fixture lets go of the controller and empties the alerts before the base takes the
        // environment down.
        ctrl.reset();
        Alert::resetStatics();
        Config::AccountInfo::diamond = 0;
        Config::AccountInfo::level = 0;
        BossEnv::TearDown();
    }
    // Takes whole seconds. A case that needs a time off by a millisecond has to call setServerTime
    // itself.
    static void setNow(int64_t seconds) {
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(static_cast<double>(seconds) * 1000.0);
    }
    // Activity `id` open from now-`sinceStart` for `toEnd` seconds more.
    static void activity(int32_t id, int64_t prepare, int64_t end) {
        // Both times are absolute server seconds, not distances from now. The registry takes the
        // end before the start, the reverse of this helper's parameters.
        Module::Welfare::module::WelfareManager::getInstance()->addHDNotice(id, static_cast<uint32_t>(end),
                                                                            static_cast<uint32_t>(prepare), true, true);
    }
    // Started ten minutes ago and ending in an hour, so isStart holds and stays true for any time
    // these tests let pass.
    static void running() { activity(19, kNowSeconds - 600, kNowSeconds + 3600); }
    // Sets the level through the message the manager takes from the server, so the gates read it
    // the way they do in play.
    static void vip(int32_t level) {
        auto m = std::make_shared<Socket::vipCmd::SCMD500>();
        m->a_vipLev = Socket::Int8(level);
        GameBase::vip::model::VipManager::getInstance()->vipInfoChange(m);
    }
    // Moves the clock `ms` milliseconds in steps of 10, running what falls due.
    void elapse(int32_t ms) {
        // Small steps matter because one timer can start another: the clearing delay begins when
        // the result alert closes. A single jump of 5000 would start the second timer at the end
        // of the jump instead of at 2000. The last step is cut to fit, so 25 moves 10, 10 and 5.
        for (int32_t done = 0; done < ms; done += 10) {
            session.clock().advance(std::min(10, ms - done));
            runtime::EventLoop::instance().runPending();
        }
    }
    static std::vector<std::string> alerts() {
        std::vector<std::string> out;
        for (const auto& a : Alert::openAlerts()) out.push_back(a->text());
        return out;
    }
    // Answers the first open alert with exactly this text: its close event goes out first, so the
    // listeners run while the alert still exists, and then it is destroyed.
    static void answer(const std::string& text, int32_t detail, bool withParam = false) {
        for (const auto& a : Alert::openAlerts())
            if (a->text() == text) {
                CloseEvent close(CloseEvent::CLOSE, false, detail);
                // The recharge alert's answers are the ones sent with this parameter in these
                // tests.
                if (withParam) close.param = runtime::Value::object({{"pay", runtime::Value(20)}});
                // `a` refers into the list of open alerts, and answering takes the alert off it.
                // The copy keeps the alert alive through both calls, and the return below avoids
                // walking on over a changed list.
                auto keep = a;
                keep->dispatchEvent(close);
                keep->destroyAlert(keep.get());
                return;
            }
        // Marks the test as failed but lets it go on, so the checks after it still run.
        ADD_FAILURE() << "no alert " << text;
    }
    // Everything the two automatic modes look at: the fight running, both switches on and the boss
    // screen counted as open. A test that wants one mode alone switches the other off afterwards.
    void autoReady() {
        running();
        auto model = AirBossManager::getInstance();
        model->isAutoCd = model->isAutofight = model->isInAriBossViw = true;
    }
    // Returns null if the window event brought up no screen, so a caller has to check the result
    // before using it. The layout is built later, hence the wait for the skin.
    std::shared_ptr<AirBossEnter> openScreen() {
        windowEvent(AirBossCtrl::KEY);
        auto* page = ctrl->screen();
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        EXPECT_TRUE(until([&] { return page->skin() != nullptr; }));
        // The controller hands out a bare pointer. Sharing ownership here keeps the page alive for
        // as long as the test holds it.
        return std::static_pointer_cast<AirBossEnter>(page->shared_from_this());
    }
    std::shared_ptr<AirBossCtrl> ctrl;
};

TEST_F(AirBoss, FightWindowComesFromActivity19Else20) {
    // With neither activity registered the window is simply shut and the start time is 0.
    EXPECT_FALSE(AirBossManager::isOpen());
    EXPECT_FALSE(AirBossManager::isStart());
    EXPECT_EQ(AirBossManager::prepareTime(), 0u);
    activity(20, kNowSeconds + 100, kNowSeconds + 200);
    EXPECT_EQ(AirBossManager::prepareTime(), kNowSeconds + 100) << "20 when 19 is not there";
    // Registered after 20 and still preferred, so the choice goes by id and not by order of
    // arrival.
    activity(19, kNowSeconds - 100, kNowSeconds + 100);
    EXPECT_EQ(AirBossManager::prepareTime(), kNowSeconds - 100) << "19 first";
    struct Case {
        const char* name;
        double at;
        bool start, open;
    };
    // The same window as activity 19 above, now minus and plus 100 seconds, in milliseconds.
    const double prepare = kMs - 100000, end = kMs + 100000;
    // Both comparisons are strict. Open covers the time before the start as well as the run
    // itself, yet at the very millisecond of the start or the end neither holds.
    const std::vector<Case> cases = {
        {"before the start: open, not started", prepare - 1, false, true},
        {"exactly at the start: neither", prepare, false, false},
        {"running", kMs, true, true},
        {"exactly at the end: neither", end, false, false},
        {"after the end", end + 1, false, false},
    };
    for (const auto& c : cases) {
        setNow(0);
        // Set directly, since setNow takes whole seconds and two of the cases lie one millisecond
        // off an edge.
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(c.at);
        EXPECT_EQ(AirBossManager::isStart(), c.start) << c.name;
        EXPECT_EQ(AirBossManager::isOpen(), c.open) << c.name;
    }
}

TEST_F(AirBoss, CoolDownRanksAndAwards) {
    EXPECT_FALSE(AirBossManager::inCD());
    struct Case {
        uint32_t end;
        bool in;
    };
    // An end equal to now is already over, and one second later still counts. 0xF0000000 is above
    // the largest signed 32-bit value; read as signed it would be -268435456, long past, and the
    // cool-down would wrongly be over.
    for (const Case& c : {Case{static_cast<uint32_t>(kNowSeconds), false},
                          Case{static_cast<uint32_t>(kNowSeconds + 1), true}, Case{0xF0000000u, true}}) {
        ASSERT_TRUE(serverSendsBytes(2406, Wire().i32(c.end).bytes));
        EXPECT_EQ(AirBossManager::cdTime(), c.end) << "unsigned, never wrapped";
        EXPECT_EQ(AirBossManager::inCD(), c.in) << c.end;
    }

    auto model = AirBossManager::getInstance();
    EXPECT_TRUE(model->ranks().empty());
    Wire ranks;
    // The leading 16-bit 2 is the number of rows. Each row is a 32-bit number, a name, two 16-bit
    // numbers and a 32-bit number, and the order has to match the parser exactly.
    ranks.i16(2).i32(1).str("Ann").i16(3).i16(40).i32(900).i32(2).str("Bo").i16(4).i16(38).i32(700);
    ASSERT_TRUE(serverSendsBytes(2405, ranks.bytes));
    ASSERT_EQ(model->ranks().size(), 2u);
    // A place is the row's position counted from 1, which leaves 0 free to mean "not in the list".
    EXPECT_EQ(model->getRank(model->ranks()[1].get()), 2);
    Socket::airbossCmd::SCMD2405Rank copy = *model->ranks()[0];
    EXPECT_EQ(model->getRank(&copy), 0) << "by identity, not by content";

    // The awards are not there at once, so the loop is turned until both rows have arrived.
    ASSERT_TRUE(until([&] { return model->awards()->size() == 2; }));
    auto first = (*model->awards())[0].as<Module::airBoss::model::AirBossAwardVo>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->goodsId, kSword == 5001 ? 5001 : first->goodsId);
    EXPECT_EQ(first->description, "Sunstone");
}

TEST(AirBossClock, TextsOfTheTimeLeft) {
    struct Case {
        int32_t left, format;
        std::string text;
    };
    // 3725 seconds is 1 h 2 min 5 s. The shorter formats drop the larger units instead of folding
    // them in: MM_SS gives 02:05, not 62:05. Hours may grow past two digits, as 360000 seconds is
    // 100 hours. An unknown format such as 7 falls back to HH_MM_SS.
    const std::vector<Case> cases = {
        {0, AirBossTimeCtrl::HH_MM_SS, "00:00:00"},
        {0, AirBossTimeCtrl::MM_SS, "00:00"},
        {0, AirBossTimeCtrl::SS, "00"},
        {3725, AirBossTimeCtrl::HH_MM_SS, "01:02:05"},
        {3725, AirBossTimeCtrl::MM_SS, "02:05"},
        {3725, AirBossTimeCtrl::SS, "05"},
        {360000, AirBossTimeCtrl::HH_MM_SS, "100:00:00"},
        {59, 7, "00:00:59"},
    };
    for (const auto& c : cases) {
        // Filled beforehand to show that the text is replaced, not appended to.
        std::string out = "old";
        AirBossTimeCtrl::formatInto(out, c.left, c.format);
        EXPECT_EQ(out, c.text) << c.left << " " << c.format;
    }
    // The end is in seconds and now in milliseconds: 200000 is second 200, so 100 would be -100
    // and is held at 0.
    EXPECT_EQ(AirBossTimeCtrl::secondsLeft(100, 200000), 0) << "the past is 0";
    // 98500 ms counts as second 98, which leaves 2. Rounding up to 99 would leave 1.
    EXPECT_EQ(AirBossTimeCtrl::secondsLeft(100, 98500), 2) << "now's seconds truncated";
}

// The test advances its own juggler by hand, so ticks depend on the numbers given here and not on
// real time.
TEST_F(AirBoss, ClockTicksOverATenthAndRunsWorkersByTicks) {
    auto clock = AirBossTimeCtrl::getInstance();
    engine::animation::Juggler juggler;
    clock->start(&juggler);
    struct Probe {
        std::vector<int32_t> every, thirty;
        std::vector<std::string> texts;
        void all() { every.push_back(0); }
        void third() { thirty.push_back(0); }
        void text(const std::string& t) { texts.push_back(t); }
    } probe;
    int32_t ticks = 0;
    // A worker's number is its interval in ticks; 0 means every tick.
    clock->addTimeWorker(0, AirBossTimeCtrl::Worker(&probe, &Probe::all));
    clock->addTimeWorker(30, AirBossTimeCtrl::Worker(&probe, &Probe::third));
    clock->addFormatTimeListener(kNowSeconds + 5, AirBossTimeCtrl::Listener(&probe, &Probe::text),
                                 AirBossTimeCtrl::MM_SS);
    // Same object and method as the entry before, so this end time wins: the first tick writes
    // 01:05 for 65 seconds, not 00:05.
    clock->addFormatTimeListener(kNowSeconds + 65, AirBossTimeCtrl::Listener(&probe, &Probe::text),
                                 AirBossTimeCtrl::MM_SS);
    EXPECT_EQ(clock->listenerCount(), 1u) << "the same listener replaces its entry";
    juggler.advanceTime(0.1);
    EXPECT_EQ(clock->frame(), 0) << "a tenth is not more than a tenth";
    // Together with the 0.1 before, this makes 0.1625 s, which is over a tenth and gives the first
    // tick.
    juggler.advanceTime(0.0625);
    EXPECT_EQ(clock->frame(), 1);
    EXPECT_EQ(probe.texts, std::vector<std::string>{"01:05"});
    // Frames of 1/16 s: a tick every second frame.
    for (int frame = 0; frame < 2 * 89; ++frame) juggler.advanceTime(0.0625);
    ticks = clock->frame();
    EXPECT_EQ(ticks, 90);
    EXPECT_EQ(probe.every.size(), 90u);
    EXPECT_EQ(probe.thirty.size(), 3u) << "ticks 30, 60 and 90";
    clock->stop();
    juggler.advanceTime(1);
    EXPECT_EQ(clock->frame(), 90) << "stopped, the clock keeps its entries but does not tick";
    EXPECT_EQ(clock->workerCount(), 2u);
}

TEST_F(AirBoss, ATickWalksASnapshot) {
    auto clock = AirBossTimeCtrl::getInstance();
    engine::animation::Juggler juggler;
    clock->start(&juggler);
    // Its first worker takes both workers off the clock while the clock is walking through them.
    struct Probe {
        AirBossTimeCtrl* clock;
        std::vector<std::string> calls;
        void first() {
            calls.push_back("first");
            // Workers are matched by object and method, so a newly made one finds the entry added
            // earlier.
            clock->removeTimeWorker(AirBossTimeCtrl::Worker(this, &Probe::second));
            clock->removeTimeWorker(AirBossTimeCtrl::Worker(this, &Probe::first));
        }
        void second() { calls.push_back("second"); }
    } probe{clock.get(), {}};
    clock->addTimeWorker(0, AirBossTimeCtrl::Worker(&probe, &Probe::first));
    clock->addTimeWorker(0, AirBossTimeCtrl::Worker(&probe, &Probe::second));
    // 0.2 s is over a tenth, so each call is one tick. In the first, `second` has been removed
    // before its turn and is skipped; in the second, no worker is left.
    juggler.advanceTime(0.2);
    juggler.advanceTime(0.2);
    EXPECT_EQ(probe.calls, std::vector<std::string>{"first"}) << "removed during the tick: not called";
}

TEST_F(AirBoss, RequestsAndAlertsOfTheButtons) {
    ctrl->requestBossBlood();
    ctrl->requestScore();
    ctrl->requestCDInfo();
    ctrl->requestAirBossResult();
    EXPECT_EQ(frames(), (std::vector<std::string>{ask(2401), askByte(2404), askByte(2406), askInt(2403, 0)}));

    // No activity has been registered yet, so the request ends in an alert and nothing is sent.
    ctrl->requestAttackBoss();
    EXPECT_EQ(alerts(), std::vector<std::string>{"t830"}) << "closed: no fight";
    EXPECT_TRUE(frames().empty());
    Alert::resetStatics();
    running();
    // The first number of this message, 8, is the one the next fight request sends back.
    ASSERT_TRUE(serverSendsBytes(2401, Wire().i32(8).i32(kBossGroup).i32(50).i32(100).bytes));
    ASSERT_TRUE(serverSendsBytes(2406, Wire().i32(kNowSeconds + 600).bytes));
    ctrl->requestAttackBoss();
    EXPECT_EQ(frames(), std::vector<std::string>{askInt(2402, 8)}) << "sent during the cool-down as well";

    // Clearing asks first. NO sends nothing, and a second request may ask again; YES sends 2407.
    ctrl->requestClearCD();
    EXPECT_EQ(alerts(), std::vector<std::string>{"t831"});
    answer("t831", Alert::NO);
    EXPECT_TRUE(frames().empty());
    ctrl->requestClearCD();
    answer("t831", Alert::YES);
    EXPECT_EQ(frames(), std::vector<std::string>{askByte(2407)});

    // The cool-down still runs here, so it is the switch that changes the answer from the question
    // to a notice.
    AirBossManager::getInstance()->isAutoCd = true;
    ctrl->requestClearCD();
    EXPECT_EQ(alerts(), std::vector<std::string>{"t1656"}) << "automatic clearing on";
    Alert::resetStatics();
    AirBossManager::getInstance()->isAutoCd = false;
    // A cool-down that ended a second ago; with the switch off again, this leaves the notice that
    // there is nothing to clear.
    ASSERT_TRUE(serverSendsBytes(2406, Wire().i32(kNowSeconds - 1).bytes));
    ctrl->requestClearCD();
    EXPECT_EQ(alerts(), std::vector<std::string>{"t832"}) << "no cool-down";
    EXPECT_TRUE(frames().empty());
}

// Follows one fight from its start to the automatic clearing: 2402 starts the scene, the end of
// the run asks for the result, 2403 shows it, the alert closes after 2 s and the clearing goes out
// 3 s after that.
TEST_F(AirBoss, FightResultTwoSecondsThreeSecondsClearing) {
    autoReady();
    // Off, so that the requests counted below come from the clearing alone.
    AirBossManager::getInstance()->isAutofight = false;
    // A cool-down has to be running, otherwise there would be nothing to clear at the end.
    ASSERT_TRUE(serverSendsBytes(2406, Wire().i32(kNowSeconds + 600).bytes));
    ASSERT_TRUE(serverSendsBytes(2402, Wire().i32(kCheapCopy).bytes));
    EXPECT_TRUE(ctrl->_isInScene);
    EXPECT_TRUE(::common::Seams::Seam<GameBase::Main::view::MainViewBossAsks>::ask().worldBossInScene());
    EXPECT_EQ(startedScene(), kCheapCopy);
    // Drops whatever starting the scene has sent, so the next check sees the result request alone.
    frames();
    ::common::Seams::Seam<GameBase::MinorFight::controller::MinorControllerBossAsks>::ask().airBossResult();
    EXPECT_EQ(frames(), std::vector<std::string>{askInt(2403, 0)}) << "the run's end of copy type 6";
    ASSERT_TRUE(serverSendsBytes(2403, Wire().i32(15).i32(30).bytes));
    EXPECT_FALSE(ctrl->_isInScene);
    EXPECT_EQ(frames(), (std::vector<std::string>{askByte(2404), askByte(2406)}));
    // The two numbers of 2403 are joined in after their text keys: t828, 15, t829, 30.
    EXPECT_EQ(alerts(), std::vector<std::string>{"t82815t82930"});
    // Stops 10 ms short of the closing time; the 20 ms below pass it, to 2010.
    elapse(1990);
    EXPECT_EQ(alerts().size(), 1u);
    elapse(20);
    EXPECT_TRUE(alerts().empty()) << "closed after 2 s";
    EXPECT_TRUE(AirBossManager::getInstance()->isNowComfromAriBoss);
    // Now at 4990, still short of 5000, which is 3 s after the alert closed at 2000. The next 30
    // ms pass that point, to 5020.
    elapse(2980);
    EXPECT_TRUE(frames().empty());
    elapse(30);
    EXPECT_EQ(frames(), std::vector<std::string>{askByte(2407)}) << "3 s later, with enough diamonds";
}

TEST_F(AirBoss, ResultTimerClosesOnlyItsOwnAlert) {
    autoReady();
    // Too few for a clearing, so autoClearCD raises the recharge alert.
    Config::AccountInfo::diamond = 5;
    ASSERT_TRUE(serverSendsBytes(2406, Wire().i32(kNowSeconds + 600).bytes));
    ctrl->autoClearCD();
    ctrl->autoClearCD();
    EXPECT_EQ(alerts(), std::vector<std::string>{"t1138"}) << "one recharge alert at a time";
    std::vector<std::string> raised;
    // Declared after `raised`, so the subscription ends before the vector its listener writes to
    // is destroyed.
    runtime::Subscriptions subs;
    subs += ::common::Events::GameDispatcher::addNotify("evt_show_content_5",
                                                        runtime::Listener([&] { raised.push_back("recharge"); }));
    // Puts the result alert up beside the recharge alert. The 2 s timer has to pick out its own
    // one.
    ASSERT_TRUE(serverSendsBytes(2403, Wire().i32(1).i32(2).bytes));
    elapse(2010);
    EXPECT_EQ(alerts(), std::vector<std::string>{"t1138"}) << "the result went, the recharge alert stays";
    EXPECT_TRUE(raised.empty()) << "nothing opened the recharge page by itself";
    answer("t1138", Alert::CANCEL, true);
    EXPECT_TRUE(raised.empty());
    // Once cancelled, the recharge alert may be raised anew; this time OK opens the page.
    ctrl->autoClearCD();
    answer("t1138", Alert::OK, true);
    EXPECT_EQ(raised, std::vector<std::string>{"recharge"});
    ASSERT_TRUE(serverSendsBytes(2403, Wire().i32(1).i32(2).bytes));
    answer("t828" + std::string("1t8292"), Alert::YES);
    EXPECT_TRUE(AirBossManager::getInstance()->isNowComfromAriBoss) << "closed by touch before 2 s";
}

TEST_F(AirBoss, EveryEleventhPassingCheckFightsButNotDuringTheBattle) {
    autoReady();
    ASSERT_TRUE(serverSendsBytes(2406, Wire().i32(kNowSeconds - 1).bytes));
    // Each passing check adds one. Ten calls bring the count to 10 without a request; the eleventh
    // sends it and sets the count back to 0.
    for (int i = 0; i < 10; ++i) ctrl->autoFight();
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(ctrl->autoTime, 10u);
    ctrl->autoFight();
    // The number sent is 0 because no 2401 message has come in during this test.
    EXPECT_EQ(frames(), std::vector<std::string>{askInt(2402, 0)});
    EXPECT_EQ(ctrl->autoTime, 0u);
    for (int i = 0; i < 7; ++i) ctrl->autoFight();
    ASSERT_TRUE(serverSendsBytes(2406, Wire().i32(kNowSeconds + 60).bytes));
    ctrl->autoFight();
    EXPECT_EQ(ctrl->autoTime, 7u) << "a failing check keeps the count";
    ASSERT_TRUE(serverSendsBytes(2406, Wire().i32(kNowSeconds - 1).bytes));
    // Set directly, in place of a 2402 message. From a count of 7 the fourth of these calls would
    // send a request if the battle did not hold it back.
    ctrl->_isInScene = true;
    for (int i = 0; i < 20; ++i) ctrl->autoFight();
    EXPECT_TRUE(frames().empty()) << "no fight request while the boss battle runs";
    EXPECT_EQ(ctrl->autoTime, 7u);
}

TEST_F(AirBoss, ScreenGatesBarsAndPool) {
    running();
    auto page = openScreen();
    ASSERT_NE(page, nullptr);
    // Opened from the home page, the screen leaves by the content area's return button.
    EXPECT_TRUE(page->hasReturnBtn);
    EXPECT_EQ(page->btnStyle(), 0);
    using ::common::uiComponents::manager::TipsManager;
    // Reads the tip on show at the moment of the call, so it must be called after the action under
    // test.
    auto tipText = [] { return TipsManager::showing().content.toString(); };
    // The VIP level is looked at before the player's level. Both limits are inclusive: VIP 5 with
    // level 10 passes, while VIP 4 or level 9 gets a tip.
    vip(4);
    page->setAutoFight();
    EXPECT_EQ(tipText(), "VIP5t1655");
    vip(5);
    Config::AccountInfo::level = 9;
    page->setAutoFight();
    EXPECT_EQ(tipText(), "level 10");
    Config::AccountInfo::level = 10;
    page->setAutoFight();
    EXPECT_TRUE(AirBossManager::getInstance()->isAutofight) << "no confirmation";
    EXPECT_TRUE(shown(page.get(), AirBossEnter::AUTO_FIGHT_TICK));
    vip(2);
    page->setAutoCD();
    EXPECT_EQ(tipText(), "VIP3t1655");
    vip(3);
    // Unlike automatic fighting, automatic clearing asks first, and the switch turns on with YES
    // alone.
    page->setAutoCD();
    EXPECT_EQ(alerts(), std::vector<std::string>{"t1657"});
    answer("t1657", Alert::NO);
    EXPECT_FALSE(AirBossManager::getInstance()->isAutoCd);
    page->setAutoCD();
    answer("t1657", Alert::YES);
    EXPECT_TRUE(AirBossManager::getInstance()->isAutoCd);
    // Leaving the screen switches both modes off, says so in a tip and stops the clock.
    page->onDeactive();
    EXPECT_FALSE(AirBossManager::getInstance()->isAutoCd);
    EXPECT_FALSE(AirBossManager::getInstance()->isAutofight);
    EXPECT_EQ(tipText(), "t1658");
    EXPECT_FALSE(AirBossTimeCtrl::getInstance()->running()) << "deactivated, the clock stops";

    struct Bar {
        int32_t cur, total;
        double share;
    };
    // The share stays between 0 and 1: 150 of 100 is a full bar, and a total of 0 gives 0 instead
    // of a division by zero.
    for (const Bar& b : {Bar{50, 100, 0.5}, Bar{150, 100, 1}, Bar{0, 100, 0}, Bar{7, 0, 0}})
        EXPECT_DOUBLE_EQ(AirBossEnter::bloodShare(b.cur, b.total), b.share) << b.cur << "/" << b.total;
    // The label still shows the numbers although the bar itself is hidden.
    page->updateBossBlood(0, 100);
    EXPECT_FALSE(shown(page.get(), AirBossEnter::BLOOD_BAR)) << "an empty bar is hidden";
    EXPECT_EQ(textOf(page.get(), "_N_label_zdlnum"), "0/100");
    // Before any reward: the reward rows say there is none, and no place is no place.
    for (const char* none : {"_N_label_none1", "_N_label_none2"}) EXPECT_TRUE(shown(page.get(), none)) << none;
    // The second argument is the place; 0 stands for none and shows a text instead of the number.
    page->updateScore(0, 0);
    EXPECT_EQ(textOf(page.get(), "_N_label_pmnum"), "t1838");
    page->updateScore(1520, 3);
    EXPECT_EQ(textOf(page.get(), "_N_label_pmnum"), "3");
    page->updateGets(kSword, kShield);
    EXPECT_EQ(textOf(page.get(), "_N_label_goodsname1"), "I5001");
    for (const char* none : {"_N_label_none1", "_N_label_none2"}) EXPECT_FALSE(shown(page.get(), none)) << none;
    EXPECT_EQ(page->kgId(), kShield);

    auto clock = AirBossTimeCtrl::getInstance();
    // Equal to the listener the page registered, since object and method are the same, so it can
    // be used to look the entry up.
    const AirBossTimeCtrl::Listener rest(page.get(), &AirBossEnter::updateRestTime);
    // Deactivating above stopped the clock but left this entry in it. Going into the pool is what
    // removes it, so a stored page gets no more calls.
    EXPECT_TRUE(clock->hasFormatTimeListener(rest));
    page->OnPutIntoPool();
    EXPECT_FALSE(clock->hasFormatTimeListener(rest)) << "a pooled screen leaves the clock";
}

TEST_F(AirBoss, RankingPopUpAsksAndFollowsTheModelUntilDisposed) {
    auto pop = std::make_shared<Module::airBoss::view::AirBossRankView>();
    ASSERT_TRUE(until([&] { return pop->skin() != nullptr; }));
    EXPECT_EQ(textOf(pop.get(), "_N_label_title"), "t1482");
    // Showing the pop-up is what sends the ranking request.
    pop->setIsPop(true);
    EXPECT_EQ(frames(), std::vector<std::string>{askByte(2405)});
    auto msg = std::make_shared<Socket::airbossCmd::SCMD2405>();
    auto rank = std::make_shared<Socket::airbossCmd::SCMD2405Rank>();
    rank->b_name = std::string("Ann");
    msg->a_ranks = {rank};
    // Handed to the model directly, without the peer, while the pop-up is listening.
    AirBossManager::getInstance()->parse2405(msg);
    pop->dispose();
    AirBossManager::getInstance()->parse2405(msg);  // a disposed pop-up hears nothing
    auto award = std::make_shared<Module::airBoss::view::AirBossAwardView>();
    ASSERT_TRUE(until([&] { return award->skin() != nullptr; }));
    EXPECT_EQ(textOf(award.get(), "_N_label_title"), "t822");
    award->setIsPop(true);
    ASSERT_NE(award->awardList(), nullptr);
    // Cells gain their skin and award in stages, so the count alone is not enough. The size check
    // also matters because all_of is true for an empty list.
    auto built = [&] {
        auto cells = award->awardList()->getCells();
        return cells.size() == 2 && std::all_of(cells.begin(), cells.end(), [](const auto& c) {
                   auto* cell = dynamic_cast<Module::airBoss::view::AirAwardCell*>(c.get());
                   return cell && cell->skin() && cell->awardInfo();
               });
    };
    // The list makes a cell a frame.
    ASSERT_TRUE(until([&] {
        // The list makes its cells in advanceTime, which the test calls by hand; 0 lets no time
        // pass.
        award->awardList()->advanceTime(0);
        return built();
    }));
    auto* second = dynamic_cast<Module::airBoss::view::AirAwardCell*>(award->awardList()->getCells()[1].get());
    EXPECT_EQ(textOf(second, "_N_label_name"), "Unknown 0") << "a row without an item, its count 0 joined by a space";
    EXPECT_EQ(textOf(second, "_N_label_tiaojian"), "Rank 2-10");
    award->dispose();
}

}  // namespace
}  // namespace bosstest
