#pragma once
// Stands in for the local-notification call of the device's native dialogs and
// notifications library: records each notification it is asked to schedule (a
// trace line says so) and shows nothing. Main thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ios {

struct LocalNotification {
    std::string message;
    // The fire date, in local calendar fields (month 1-12), already carried over
    // month and year ends.
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    std::string launchLabel;
    bool sound = false;
};

class LocalNotifications {
public:
    LocalNotifications() = delete;
    static constexpr size_t MAX_RECORDED = 1024;

    static void schedule(const LocalNotification& notification);
    // Everything scheduled so far, in order.
    static const std::vector<LocalNotification>& scheduled();
    // Forgets the record (tests).
    static void clear();
};

}  // namespace ios
