#pragma once
// What the life cycle asks of the login library: the channel SDK, the local
// notifications and reminders, and how far the login has come.
#include <cstdint>
#include <ctime>
#include <string>

#include "services/common/Seams/Seam.h"

namespace common::Events {

struct GlobalEventCenterLoginAsks {
    static constexpr const char* NAME = "GlobalEventCenterLoginAsks";
    virtual ~GlobalEventCenterLoginAsks() = default;

    virtual void sdkSpecialCall(const std::string& name) {
        (void)name;
        Seams::unanswered(NAME, "sdkSpecialCall");
    }
    virtual void sdkAppActive() { Seams::unanswered(NAME, "sdkAppActive"); }
    virtual void sdkAppDeActive() { Seams::unanswered(NAME, "sdkAppDeActive"); }
    // True when the channel showed its own exit panel.
    virtual bool sdkShowExitAlert() {
        Seams::unanswered(NAME, "sdkShowExitAlert");
        return false;
    }
    virtual void clearNotification() { Seams::unanswered(NAME, "clearNotification"); }
    virtual void setBackNotify() { Seams::unanswered(NAME, "setBackNotify"); }
    virtual void scheduleNotification(const std::string& text, const std::tm& at) {
        (void)text, (void)at;
        Seams::unanswered(NAME, "scheduleNotification");
    }
    // Above 0 once the login has reached the server.
    virtual int32_t loginProgress() {
        Seams::unanswered(NAME, "loginProgress");
        return 0;
    }
};

}  // namespace common::Events
