#include "platform/ios/LocalNotifications.h"

#include <cstdio>

#include "platform/runtime/lang/Trace.h"

namespace ios {

namespace {

std::vector<LocalNotification>& record() {
    static std::vector<LocalNotification> notifications;
    return notifications;
}

}  // namespace

void LocalNotifications::schedule(const LocalNotification& n) {
    char when[64];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", n.year, n.month, n.day, n.hour, n.minute,
                  n.second);
    runtime::trace(std::string("[LocalNotifications] scheduled for ") + when + ": " + n.message);
    // A run schedules a handful per departure; a very long one keeps the newest.
    if (record().size() >= MAX_RECORDED) record().erase(record().begin());
    record().push_back(n);
}

const std::vector<LocalNotification>& LocalNotifications::scheduled() { return record(); }

void LocalNotifications::clear() { record().clear(); }

}  // namespace ios
