/*
 * Tests how the application reacts to going to the background, coming back, uncaught errors,
 * failed files, the back key and reminder times. One fake object answers all the interfaces the
 * event center asks and writes the calls into a single list, so order across sound, socket, SDK
 * and engine can be compared directly. Time comes from a manual clock, so hours pass without
 * waiting. The event center and the native application keep static state, so the fixture must set
 * up and undo things in a fixed order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/GlobalEventCenter.h"
#include "services/common/Events/GlobalEventCenterCoreAsks.h"
#include "services/common/Events/GlobalEventCenterGameAsks.h"
#include "services/common/Events/GlobalEventCenterLoginAsks.h"
#include "services/common/Events/GlobalEventCenterNetAsks.h"
#include "services/common/Events/GlobalEventCenterSettingsAsks.h"
#include "services/common/Events/GlobalEventCenterUiAsks.h"
#include "services/common/Events/ModuleCmuEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Time/GlobalEnterFrame.h"

using common::Events::GlobalEventCenter;
using common::Seams::Seam;

namespace {

// The fake reports one of these through osType, and the background tests expect different steps
// for each.
constexpr int32_t kAndroid = 1, kIos = 2, kWindows = 3;

// The providers refer back to the fixture, so all six must be withdrawn before it goes away.
void withdrawAll() {
    Seam<common::Events::GlobalEventCenterCoreAsks>::withdraw();
    Seam<common::Events::GlobalEventCenterNetAsks>::withdraw();
    Seam<common::Events::GlobalEventCenterLoginAsks>::withdraw();
    Seam<common::Events::GlobalEventCenterSettingsAsks>::withdraw();
    Seam<common::Events::GlobalEventCenterUiAsks>::withdraw();
    Seam<common::Events::GlobalEventCenterGameAsks>::withdraw();
}

// Every library the life cycle asks writes what it was asked into one list, in order.
class GlobalEventCenterTest : public ::testing::Test {
protected:
    // One class implements six interfaces so that a single instance can be provided for each of
    // them and every recorded call lands in the same list.
    struct World : common::Events::GlobalEventCenterCoreAsks,
                   common::Events::GlobalEventCenterNetAsks,
                   common::Events::GlobalEventCenterLoginAsks,
                   common::Events::GlobalEventCenterSettingsAsks,
                   common::Events::GlobalEventCenterUiAsks,
                   common::Events::GlobalEventCenterGameAsks {
        explicit World(GlobalEventCenterTest& test) : t(test) {}
        GlobalEventCenterTest& t;
        engine::core::Engine* engine() override { return t.engine.get(); }
        int32_t osType() override { return t.os; }
        // The id itself becomes the text, so an expectation such as <1176> shows which message was
        // asked for without depending on its wording.
        std::string text(int32_t id) override { return "<" + std::to_string(id) + ">"; }
        void log(const std::string& line, int32_t) override { t.logs.push_back(line); }
        void sdkSpecialCall(const std::string& name) override { t.calls.push_back("sdk " + name); }
        void sdkAppActive() override { t.calls.push_back("sdk active"); }
        void sdkAppDeActive() override { t.calls.push_back("sdk inactive"); }
        // This question is answered without being recorded, so an empty call list can still mean
        // that the SDK was asked.
        bool sdkShowExitAlert() override { return t.sdkExitPanel; }
        void clearNotification() override { t.calls.push_back("clear notifications"); }
        void setBackNotify() override { t.calls.push_back("reminders"); }
        // Only the key "t" follows the test's reminder switch; any other key reads as 1.
        int32_t settingValue(const std::string& key) override { return key == "t" ? t.reminders : 1; }
        void soundStart() override { t.calls.push_back("sound start"); }
        void soundStop() override { t.calls.push_back("sound stop"); }
        void socketClose() override { t.calls.push_back("socket close"); }
        void socketMonitor() override { t.calls.push_back("socket monitor"); }
        int32_t loginProgress() override { return t.loginProgress; }
        void clearStackTexture() override { t.calls.push_back("textures"); }
        void reStartGame(uint32_t away) override { t.calls.push_back("restart " + std::to_string(away)); }
        void showAlert(const std::string& text) override { t.calls.push_back("alert " + text); }
        // The callback is stored, not run, so a test can act while the question is still open and
        // then answer it by calling exitAnswer.
        void askExit(const std::string& text, std::function<void(int32_t)> answer) override {
            t.calls.push_back("ask " + text);
            t.exitAnswer = std::move(answer);
        }
        void exitApplication() override { t.calls.push_back("exit"); }
        void scheduleNotification(const std::string& text, const std::tm& at) override {
            char when[32];
            std::strftime(when, sizeof when, "%m-%d %H:%M", &at);
            t.calls.push_back(text + " " + when);
        }
    };

    void SetUp() override {
        // Trace output is silenced for the test, and the previous handler is kept so that TearDown
        // can restore it.
        mTrace = runtime::setTraceHandler([](const std::string&) {});
        runtime::EventLoop::instance().reset();
        // The factory is set before the engine is built, so the engine draws on a recording
        // context and needs no graphics device.
        stage3D->setContextFactory(
            [](const std::string&, const std::string& p) { return std::make_shared<runtime::RecordingContext3D>(p); });
        engine = std::make_unique<engine::core::Engine>(
            engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage, std::nullopt, stage3D,
            "auto", "baseline");
        engine->start();
        auto world = std::make_shared<World>(*this);
        Seam<common::Events::GlobalEventCenterCoreAsks>::provide(world);
        Seam<common::Events::GlobalEventCenterNetAsks>::provide(world);
        Seam<common::Events::GlobalEventCenterLoginAsks>::provide(world);
        Seam<common::Events::GlobalEventCenterSettingsAsks>::provide(world);
        Seam<common::Events::GlobalEventCenterUiAsks>::provide(world);
        Seam<common::Events::GlobalEventCenterGameAsks>::provide(world);
        // The subscription is kept as a member because the listener captures the fixture and has
        // to be cancelled in TearDown.
        resets = common::Events::GameDispatcher::addNotify(
            common::Events::ModuleCmuEvents::RESET_GAME, runtime::Listener([this](common::Events::ParamEvent* e) {
                calls.push_back(std::string("RESET_GAME ") + (e->param.isNull() ? "null" : "payload"));
            }));
        // This comes before the global listeners start, so the initial activation does not run the
        // coming-back steps.
        runtime::NativeApplication::instance().activate();  // the application starts in the foreground
        GlobalEventCenter::startGlobalListeners();
    }
    void TearDown() override {
        // The listeners stop first; otherwise the activation two steps below would run the
        // coming-back steps with the providers already withdrawn.
        GlobalEventCenter::stopGlobalListeners();
        withdrawAll();
        // The application object is shared by the process, so it is left in the foreground for the
        // next test.
        runtime::NativeApplication::instance().activate();
        resets.cancel();
        common::Time::GlobalEnterFrame::disposeInstance();
        engine->dispose();
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(mTrace);
    }
    void deactivate() {
        // Clearing first leaves only the calls of this one transition in the list.
        calls.clear();
        runtime::NativeApplication::instance().deactivate();
    }
    void activateAfter(double ms) {
        // The clock moves before the activation, so the time away equals the given milliseconds.
        clock->advance(ms);
        calls.clear();
        runtime::NativeApplication::instance().activate();
    }
    static std::tm localDate(int year, int month, int day, int hour, int minute) {
        // Years count from 1900 and months from 0. With tm_isdst at -1, mktime works out daylight
        // saving itself, and it also fills in the weekday and the day of the year.
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_isdst = -1;
        std::mktime(&t);
        return t;
    }

    // The clock starts at 1000, not 0, so a recorded time of 1000 can be told from a field that
    // was never set.
    runtime::ScopedManualClock clock{1000};
    std::shared_ptr<runtime::Stage> nativeStage = std::make_shared<runtime::Stage>(640, 960);
    std::shared_ptr<runtime::Stage3D> stage3D = std::make_shared<runtime::Stage3D>();
    // Declared after both stages, so it is destroyed before them.
    std::unique_ptr<engine::core::Engine> engine;
    int32_t os = kIos;
    int32_t reminders = 1;
    int32_t loginProgress = 0;
    bool sdkExitPanel = false;
    std::function<void(int32_t)> exitAnswer;
    std::vector<std::string> calls, logs;
    runtime::Subscription resets;

private:
    runtime::TraceHandler mTrace;
};

TEST_F(GlobalEventCenterTest, GoingToTheBackgroundStopsWhatTheSystemDoes) {
    struct Case {
        int32_t os;
        int32_t reminders;
        std::vector<std::string> calls;
        bool engineStops;
    };
    // On iOS the socket stays open. Windows keeps the engine running and schedules no reminders
    // even with the setting on. On Android a setting of 0 removes just the reminders step.
    const Case cases[] = {
        {kIos, 1, {"sdk onStop", "sdk inactive", "sound stop", "reminders", "textures"}, true},
        {kAndroid, 1, {"sdk onStop", "sdk inactive", "sound stop", "socket close", "reminders", "textures"}, true},
        {kAndroid, 0, {"sdk onStop", "sdk inactive", "sound stop", "socket close", "textures"}, true},
        {kWindows, 1, {"sdk onStop", "sdk inactive", "sound stop", "socket close", "textures"}, false},
    };
    for (const Case& c : cases) {
        os = c.os;
        reminders = c.reminders;
        // The previous case may have stopped the engine and did stop the frame timer, so both are
        // started again; otherwise the checks below could pass without the deactivation doing
        // anything.
        engine->start();
        common::Time::GlobalEnterFrame::getInstance().startTimer();
        deactivate();
        EXPECT_EQ(calls, c.calls) << "os " << c.os;
        EXPECT_EQ(engine->isStarted(), !c.engineStops) << "os " << c.os;
        EXPECT_FALSE(common::Time::GlobalEnterFrame::getInstance().isRunning());
        // The manual clock does not move in this test, so each case records the starting time.
        EXPECT_EQ(GlobalEventCenter::_deactivateTime, 1000u);
        runtime::NativeApplication::instance().activate();
    }
}

TEST_F(GlobalEventCenterTest, ComingBackResetsTheGameOnlyAfterSixHours) {
    deactivate();
    // Six hours are 6 * 3600 * 1000 = 21600000 ms; one millisecond less must bring no reset.
    activateAfter(21599999);
    EXPECT_EQ(calls, (std::vector<std::string>{"sdk active", "clear notifications", "sdk pause", "sound start"}));
    EXPECT_TRUE(engine->isStarted());
    EXPECT_TRUE(common::Time::GlobalEnterFrame::getInstance().isRunning());

    deactivate();
    // With login progress 1 the socket monitor runs as the last step; in the first half it was 0
    // and the step was absent.
    loginProgress = 1;
    // Exactly six hours already counts as enough. The reset is announced before the restart, which
    // receives the time away in milliseconds.
    activateAfter(21600000);
    EXPECT_EQ(calls, (std::vector<std::string>{"sdk active", "clear notifications", "RESET_GAME null",
                                               "restart 21600000", "sdk pause", "sound start", "socket monitor"}));
}

TEST_F(GlobalEventCenterTest, AnActivateWithoutDeactivateMeasuresFromClockZero) {
    clock->set(21599999);
    GlobalEventCenter::onActiveApp();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "RESET_GAME null"), 0);
    // Counted from the fixture's start at 1000, the time away would be 21599000 and there would be
    // no reset; the single reset shows that it is measured from zero.
    clock->set(21600000);
    GlobalEventCenter::onActiveApp();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "RESET_GAME null"), 1);
}

TEST_F(GlobalEventCenterTest, UncaughtErrorsAreLoggedAndFailedFilesShownOnce) {
    // The guard catches the exception and reports it as uncaught, and its label ends up as the
    // target in the log line.
    runtime::guard("a timer of the test", [] { throw runtime::RangeError("bad index"); });
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "未处理错误：type-> uncaughtError,target->a timer of the test,text-> RangeError: bad index");

    common::Events::ParamEvent failed("LOAD_ERROR", runtime::Value("Assets/x.png"));
    // The path is placed between texts 1181 and 1182, and the same line goes to both the alert and
    // the log.
    GlobalEventCenter::onFileLoadError(&failed);
    EXPECT_EQ(calls, (std::vector<std::string>{"alert <1181>Assets/x.png<1182>"}));
    EXPECT_EQ(logs.back(), "<1181>Assets/x.png<1182>");
}

TEST_F(GlobalEventCenterTest, BackKeyAsksOnceAndExitsHalfASecondAfterYes) {
    // Each key press needs a fresh event, because a prevented default stays set on the event and
    // would make the later checks pass by themselves.
    auto back = [] { return runtime::KeyboardEvent("keyDown", 0, GlobalEventCenter::KEY_BACK); };
    auto key = back();
    GlobalEventCenter::keyboardHandler(&key);
    EXPECT_TRUE(key.isDefaultPrevented());
    EXPECT_EQ(calls, (std::vector<std::string>{"ask <1176>"}));
    auto again = back();
    GlobalEventCenter::keyboardHandler(&again);  // swallowed while the question is open
    EXPECT_TRUE(again.isDefaultPrevented());
    EXPECT_EQ(calls.size(), 1u);

    // Answer 2 clears the flag, so the third key press can ask again and store a new callback.
    exitAnswer(2);  // NO: the key works again
    EXPECT_FALSE(GlobalEventCenter::_IsInExitAlert);
    auto third = back();
    GlobalEventCenter::keyboardHandler(&third);
    exitAnswer(1);
    // After a yes the flag stays set, so further back keys are swallowed while the exit is
    // pending.
    EXPECT_TRUE(GlobalEventCenter::_IsInExitAlert);
    // At 499 ms only the SDK has been told; one more millisecond completes the 500 ms delay and
    // the application exits.
    clock->advance(499);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(calls.back(), "sdk exitSDK");
    clock->advance(1);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(calls.back(), "exit");

    // With the channel's own exit panel the game asks nothing.
    GlobalEventCenter::_IsInExitAlert = false;
    sdkExitPanel = true;
    calls.clear();
    auto fourth = back();
    GlobalEventCenter::keyboardHandler(&fourth);
    // Neither the game's question nor an exit is recorded, and the flag stays clear because no
    // answer would come back to reset it.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(GlobalEventCenter::_IsInExitAlert);
}

TEST_F(GlobalEventCenterTest, RemindersTakeTheNextSlotOnce) {
    // At 17:59 the next slot is 18:00 the same day; at 18:00 it is 12:00 the next day. The 19:00
    // call would choose that slot again, so it adds nothing: three calls, two reminders.
    GlobalEventCenter::tiliNotify(localDate(2026, 3, 10, 17, 59));
    GlobalEventCenter::tiliNotify(localDate(2026, 3, 10, 18, 0));
    GlobalEventCenter::tiliNotify(localDate(2026, 3, 10, 19, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"<1179> 03-10 18:00", "<1179> 03-11 12:00"}));

    calls.clear();
    // Resetting the state makes the next call schedule again even though the noon slot was the
    // last one chosen.
    GlobalEventCenter::_timeNotifyState = 0;
    // The next day after January 31 must roll over into February and not become day 32.
    GlobalEventCenter::tiliNotify(localDate(2026, 1, 31, 23, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"<1179> 02-01 12:00"}));

    calls.clear();
    // Three calls give three different slots: 11:00 leads to 12:30, 12:00 to 20:00, and 20:00 to
    // 12:30 on the following day.
    GlobalEventCenter::worldbossNotify(localDate(2026, 3, 10, 11, 0));
    GlobalEventCenter::worldbossNotify(localDate(2026, 3, 10, 12, 0));
    GlobalEventCenter::worldbossNotify(localDate(2026, 3, 10, 20, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"<1180> 03-10 12:30", "<1180> 03-10 20:00", "<1180> 03-11 12:30"}));
}

}  // namespace
