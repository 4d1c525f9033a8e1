#pragma once
// The client's link to the events of the system: going to the background and
// coming back (sound, rendering, the frame clock and the connection stop and
// start again; after six hours away the game goes back to login), the engine
// stage's frames for the interval timers, uncaught errors, and files that
// failed to load. The back key and the two fixed-time reminders are here too;
// the start sequence registers neither.
//
// What it calls of later libraries (sound, asset store, connection, channel
// SDK, login, settings, alerts, the game root) it asks through the
// GlobalEventCenter*Asks seams, which those libraries provide at start-up.
#include <cstdint>
#include <ctime>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {
class Event;
class EventDispatcher;
class Stage;
}  // namespace runtime
namespace engine::core {
class Engine;
}

namespace common::Events {

class GlobalEventCenter {
public:
    GlobalEventCenter() = delete;

    static constexpr uint32_t RESET_AFTER_MS = 21600000;  // six hours
    static constexpr uint32_t KEY_BACK = 16777238;
    static constexpr int32_t NOTIFY_STATE12 = 1;
    static constexpr int32_t NOTIFY_STATE18 = 2;
    static constexpr int32_t NOTIFY_STATE20 = 3;
    static constexpr int32_t TEXT_LOAD_FAILED_BEFORE = 1181;
    static constexpr int32_t TEXT_LOAD_FAILED_AFTER = 1182;
    static constexpr int32_t TEXT_EXIT_QUESTION = 1176;
    static constexpr int32_t TEXT_STAMINA_REMINDER = 1179;
    static constexpr int32_t TEXT_WORLD_BOSS_REMINDER = 1180;
    static constexpr const char* UNHANDLED_ERROR = "未处理错误：type-> ";

    static inline double _lastFrameTime = 0;
    static inline bool _IsInExitAlert = false;
    static inline uint32_t _deactivateTime = 0;
    static inline int32_t _timeNotifyState = 0;
    static inline int32_t _wbNotifyState = 0;

    static void startGlobalListeners();
    // Takes back what startGlobalListeners registered and the state (tests, a full restart).
    static void stopGlobalListeners();

    static void onEnterFrameHandler();
    static void onDeactivateApp();
    static void onActiveApp();
    static void reActive();
    static void localNotice();
    // One report of the one uncaught-error handler.
    static void onUnHandleError(const std::string& report);
    static void onFileLoadError(runtime::Event* event);
    static void keyboardHandler(runtime::Event* event);
    static void alertReturnHandler(int32_t detail);
    static void statusHandle(runtime::Event* event);
    static void tiliNotify(const std::tm& date);
    static void worldbossNotify(const std::tm& date);

private:
    static void log(const std::string& text, int32_t level);
    static inline runtime::Subscriptions sSubs;
};

}  // namespace common::Events
