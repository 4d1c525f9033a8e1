/*
 * Turns platform and engine events into calls on sound, connection, rendering and login, which are
 * reached through the seams. Going to the background stops these services and records the time;
 * the return measures the time away, restarts the game if it was long, and then starts the
 * services again. The registrations live in sSubs until stopGlobalListeners() drops them and
 * resets the shared state. The exit question and the reminders each keep a small state field that
 * suppresses repeats.
 */
#include "services/common/Events/GlobalEventCenter.h"

#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/GlobalEventAction.h"
#include "services/common/Events/GlobalEventCenterCoreAsks.h"
#include "services/common/Events/GlobalEventCenterGameAsks.h"
#include "services/common/Events/GlobalEventCenterLoginAsks.h"
#include "services/common/Events/GlobalEventCenterNetAsks.h"
#include "services/common/Events/GlobalEventCenterSettingsAsks.h"
#include "services/common/Events/GlobalEventCenterUiAsks.h"
#include "services/common/Events/ModuleCmuEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Time/GlobalEnterFrame.h"
#include "services/common/Time/TimerManage.h"

namespace common::Events {

namespace {

constexpr int32_t OS_ANDROID = 1;
constexpr int32_t OS_IOS = 2;
constexpr int32_t OS_WINDOWS = 3;
constexpr int32_t LEVEL_DEBUG = 1;
constexpr int32_t LEVEL_INFO = 2;
constexpr int32_t LEVEL_WARN = 4;
constexpr int EXIT_DELAY_MS = 500;

using Seams::Seam;

GlobalEventCenterCoreAsks& core() { return Seam<GlobalEventCenterCoreAsks>::ask(); }
GlobalEventCenterLoginAsks& login() { return Seam<GlobalEventCenterLoginAsks>::ask(); }
GlobalEventCenterNetAsks& net() { return Seam<GlobalEventCenterNetAsks>::ask(); }
GlobalEventCenterUiAsks& ui() { return Seam<GlobalEventCenterUiAsks>::ask(); }
GlobalEventCenterGameAsks& game() { return Seam<GlobalEventCenterGameAsks>::ask(); }

int32_t neighbourOs() { return core().osType(); }

std::string lifeCycleText(int32_t id) { return core().text(id); }

// The cut to 32 bits makes the clock wrap after about 49.7 days. Unsigned subtraction of two
// readings still gives the right time away across one wrap.
uint32_t msClock() { return static_cast<uint32_t>(runtime::getTimer()); }

// The reminder's time: `hour`:`minute` of the date's day, or of the next day.
std::tm reminderTime(const std::tm& date, int hour, int minute, bool nextDay) {
    std::tm t = date;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = 0;
    if (nextDay) t.tm_mday += 1;
    // With -1, mktime works out daylight saving for the new date instead of trusting the flag
    // copied from the input. It also normalises the day: 31 January plus one is day 32, which
    // becomes 1 February.
    t.tm_isdst = -1;
    std::mktime(&t);  // carries a day past the month's end into the next month
    return t;
}

// Suppresses the platform's own reaction to the key and keeps the event from further listeners.
// The event must not be null.
void stopBackKey(runtime::Event* event) {
    event->preventDefault();
    event->stopPropagation();
    event->stopImmediatePropagation();
}

}  // namespace

void GlobalEventCenter::log(const std::string& line, int32_t level) {
    if (Seam<GlobalEventCenterCoreAsks>::provided())
        core().log(line, level);
    else
        runtime::trace(line);
}

void GlobalEventCenter::startGlobalListeners() {
    // Without an engine or a stage the frame listener is skipped and nothing here adds it later,
    // so the stage must exist before this call if the interval timers are to run.
    engine::core::Engine* engine = core().engine();
    if (engine && engine->stage())
        sSubs += engine->stage()->addEventListener(engine::events::Event::ENTER_FRAME,
                                                   engine::events::EventListener([] { onEnterFrameHandler(); }));
    // Both stages' uncaught errors arrive through the one handler.
    runtime::setUncaughtHandler([](const std::string& report) { onUnHandleError(report); });
    auto& app = runtime::NativeApplication::instance();
    sSubs += app.addEventListener(runtime::Event::DEACTIVATE, runtime::Listener([] { onDeactivateApp(); }));
    sSubs += app.addEventListener(runtime::Event::ACTIVATE, runtime::Listener([] { onActiveApp(); }));
    if (runtime::EventDispatcher* loader = core().fileLoader())
        sSubs +=
            loader->addEventListener("LOAD_ERROR", runtime::Listener([](runtime::Event* e) { onFileLoadError(e); }));
}

void GlobalEventCenter::stopGlobalListeners() {
    sSubs.clear();
    runtime::setUncaughtHandler(nullptr);
    _lastFrameTime = 0;
    _IsInExitAlert = false;
    _deactivateTime = 0;
    _timeNotifyState = 0;
    _wbNotifyState = 0;
}

void GlobalEventCenter::onEnterFrameHandler() {
    // Stored in seconds, so a clock reading of 1500 ms becomes 1.5.
    _lastFrameTime = runtime::clock().nowMs() / 1000.0;
    Time::TimerManage::onEngineFrame();
}

void GlobalEventCenter::onDeactivateApp() {
    login().sdkSpecialCall("onStop");
    login().sdkAppDeActive();
    core().soundStop();
    Time::GlobalEnterFrame::getInstance().stop();
    // On iOS the connection is not closed here.
    if (neighbourOs() != OS_IOS) net().socketClose();
    localNotice();
    core().clearStackTexture();
    // On Windows the engine keeps running in the background.
    if (neighbourOs() != OS_WINDOWS)
        if (engine::core::Engine* engine = core().engine()) engine->stop(false);
    // onActiveApp() measures the time away from this reading.
    _deactivateTime = msClock();
}

void GlobalEventCenter::onActiveApp() {
    login().sdkAppActive();
    login().clearNotification();
    // Exactly six hours already counts as long. The notification is delivered within the call, so
    // the bus listeners have finished before the restart begins.
    if (msClock() - _deactivateTime >= RESET_AFTER_MS) {
        GameDispatcher::sendNotify(ModuleCmuEvents::RESET_GAME, runtime::Value::null());
        game().reStartGame(msClock() - _deactivateTime);
    }
    // Runs after a restart as well, since the sound and the frame clock were stopped however short
    // the absence was.
    GlobalEventAction::beforeActivity(&GlobalEventCenter::reActive);
}

void GlobalEventCenter::reActive() {
    core().soundStart();
    // The connection is watched again only once the login has made progress; a player still at the
    // start of the login skips this.
    if (login().loginProgress() > 0) net().socketMonitor();
    if (engine::core::Engine* engine = core().engine()) engine->start();
    Time::GlobalEnterFrame::getInstance().startTimer();
}

void GlobalEventCenter::localNotice() {
    int32_t on = Seam<GlobalEventCenterSettingsAsks>::ask().settingValue("t");
    if (on > 0 && (neighbourOs() == OS_IOS || neighbourOs() == OS_ANDROID)) login().setBackNotify();
}

void GlobalEventCenter::onUnHandleError(const std::string& report) {
    // The report reads "Uncaught error in <where>: <error>".
    static const std::string prefix = "Uncaught error in ";
    // "Uncaught error in the bus: bad index: 7" gives where "the bus" and what "bad index: 7",
    // because only the first colon and space after the prefix split it. A report of another form
    // stays whole in what, with where empty.
    std::string where, what = report;
    if (report.rfind(prefix, 0) == 0) {
        size_t colon = report.find(": ", prefix.size());
        if (colon != std::string::npos) {
            where = report.substr(prefix.size(), colon - prefix.size());
            what = report.substr(colon + 2);
        }
    }
    log(std::string(UNHANDLED_ERROR) + "uncaughtError,target->" + where + ",text-> " + what, LEVEL_DEBUG);
    runtime::trace(report);
}

void GlobalEventCenter::onFileLoadError(runtime::Event* event) {
    // An event of another type leaves the path empty, and the alert is still shown.
    auto* failed = dynamic_cast<ParamEvent*>(event);
    std::string path = failed ? failed->param.toString() : "";
    std::string text = lifeCycleText(TEXT_LOAD_FAILED_BEFORE) + path + lifeCycleText(TEXT_LOAD_FAILED_AFTER);
    // The log keeps what the player was shown, so an unattended run names the file too.
    log(text, LEVEL_WARN);
    ui().showAlert(text);
}

void GlobalEventCenter::keyboardHandler(runtime::Event* event) {
    log("keyboardHandler", LEVEL_INFO);
    // While the question is open every event that arrives here is swallowed, whichever key it
    // carries.
    if (_IsInExitAlert) {
        stopBackKey(event);
        return;
    }
    auto* key = dynamic_cast<runtime::KeyboardEvent*>(event);
    if (!key || key->keyCode() != KEY_BACK) return;
    log("keyboardHandler->Keyboard.BACK", LEVEL_INFO);
    stopBackKey(event);
    // If the channel shows its own panel, the flag stays false and the next back key asks the
    // channel again.
    bool shown = login().sdkShowExitAlert();
    log(std::string("keyboardHandler->_hasShowPlatformExtPanel=") + (shown ? "true" : "false"), LEVEL_INFO);
    if (shown) return;
    // Set before asking, because an answer given within askExit() clears the flag and a later
    // assignment would lock it on.
    _IsInExitAlert = true;
    ui().askExit(lifeCycleText(TEXT_EXIT_QUESTION), [](int32_t detail) { alertReturnHandler(detail); });
}

void GlobalEventCenter::alertReturnHandler(int32_t detail) {
    // Any answer but 1 allows the question to be asked again. After a 1 the flag stays set, so
    // back keys are swallowed during the exit delay.
    if (detail != 1) {
        _IsInExitAlert = false;
        return;
    }
    login().sdkSpecialCall("exitSDK");
    // The SDK call gets half a second before the program ends. The choice of exit route is made
    // when the timer fires, not now.
    runtime::setTimeout(
        [] {
            if (Seam<GlobalEventCenterGameAsks>::provided())
                game().exitApplication();
            else
                runtime::NativeApplication::instance().exit(0);
        },
        EXIT_DELAY_MS);
}

void GlobalEventCenter::statusHandle(runtime::Event* event) {
    auto* status = dynamic_cast<runtime::StatusEvent*>(event);
    if (status) log(status->code() + "->" + status->level(), LEVEL_INFO);
}

// At 10:00 this schedules 12:00 today, at 13:00 it schedules 18:00 today, and at 19:00 it
// schedules 12:00 tomorrow.
void GlobalEventCenter::tiliNotify(const std::tm& date) {
    int h = date.tm_hour;
    bool afternoon = h >= 12 && h < 18;
    int32_t slot = afternoon ? NOTIFY_STATE18 : NOTIFY_STATE12;
    // A call at 19:00 and one at 10:00 the next morning share a slot and mean the same noon, so
    // the second schedules nothing.
    if (slot == _timeNotifyState) return;
    std::tm when = afternoon ? reminderTime(date, 18, 0, false) : reminderTime(date, 12, 0, h >= 18);
    login().scheduleNotification(lifeCycleText(TEXT_STAMINA_REMINDER), when);
    _timeNotifyState = slot;
}

// Works like tiliNotify() with its own state, so neither reminder suppresses the other. At 15:00
// it schedules 20:00 the same day; at 21:00 on 31 March it schedules 12:30 on 1 April.
void GlobalEventCenter::worldbossNotify(const std::tm& date) {
    int h = date.tm_hour;
    bool afternoon = h >= 12 && h < 20;
    int32_t slot = afternoon ? NOTIFY_STATE20 : NOTIFY_STATE12;
    if (slot == _wbNotifyState) return;
    std::tm when = afternoon ? reminderTime(date, 20, 0, false) : reminderTime(date, 12, 30, h >= 20);
    login().scheduleNotification(lifeCycleText(TEXT_WORLD_BOSS_REMINDER), when);
    _wbNotifyState = slot;
}

}  // namespace common::Events
