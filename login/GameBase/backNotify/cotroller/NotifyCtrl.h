#pragma once
// Schedules the reminders when the player leaves the game: each row of the
// reminder list for its next hour and minute (today while still ahead, else
// tomorrow; a computed time on the day it was computed for), at most once per
// row and fire date.
#include <cstdint>
#include <map>
#include <memory>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::backNotify::cotroller {

class NotifyCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(NotifyCtrl, Ref, getInstance, Process)
public:
    static constexpr const char* LAUNCH_LABEL = "Launch";

    std::string className() const override { return "NotifyCtrl"; }

    // The day last scheduled for `id` (0, stored, for an id not yet seen).
    virtual int32_t getDate(int32_t id);
    virtual void setDate(int32_t id, int32_t day);
    virtual void setBackNotify();

private:
    std::map<int32_t, int32_t> _notifyDateDic;
    // The full fire date last scheduled per id (year, month, day after carrying).
    std::map<int32_t, int64_t> mFireDates;
};

}  // namespace GameBase::backNotify::cotroller
