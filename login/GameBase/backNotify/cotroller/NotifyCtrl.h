#pragma once
// The reminders scheduled for the time in the background. Partial: counts the
// requests until the login issue schedules them.
#include <cstdint>

namespace GameBase::backNotify::cotroller {

class NotifyCtrl {
public:
    static NotifyCtrl& getInstance() {
        static NotifyCtrl ctrl;
        return ctrl;
    }
    void setBackNotify() { ++mRequests; }
    int32_t requests() const { return mRequests; }

private:
    int32_t mRequests = 0;
};

}  // namespace GameBase::backNotify::cotroller
