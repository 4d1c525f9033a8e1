#pragma once
// The native notification service. Partial: counts the clearing requests.
#include <cstdint>

namespace GameBase::NEMgr {

class NotificationMgr {
public:
    static NotificationMgr& getInstance() {
        static NotificationMgr manager;
        return manager;
    }
    void clearNotification() { ++mCleared; }
    int32_t clearedCount() const { return mCleared; }

private:
    int32_t mCleared = 0;
};

}  // namespace GameBase::NEMgr
