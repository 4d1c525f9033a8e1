#include "login/GameBase/backNotify/cotroller/NotifyCtrl.h"

#include <ctime>

#include "login/GameBase/backNotify/model/NotifyData.h"
#include "login/GameBase/backNotify/model/NotifyDataMgr.h"
#include "platform/ios/LocalNotifications.h"

namespace GameBase::backNotify::cotroller {

namespace {

}  // namespace

int32_t NotifyCtrl::getDate(int32_t id) { return _notifyDateDic[id]; }

void NotifyCtrl::setDate(int32_t id, int32_t day) { _notifyDateDic[id] = day; }

void NotifyCtrl::setBackNotify() {
    auto rows = model::NotifyDataMgr::getInstance().Notifys();
    std::tm now = model::NotifyDataMgr::now();
    for (const auto& row : rows) {
        getDate(row->id);
        bool ahead = now.tm_hour < row->hour || (now.tm_hour == row->hour && now.tm_min <= row->minute);
        // A computed time knows its day; a fixed one is today while still ahead.
        int32_t day = row->daysAhead ? now.tm_mday + *row->daysAhead : ahead ? now.tm_mday : now.tm_mday + 1;
        // Calendar arithmetic carries a day past the month's end into the next month.
        std::tm fire{};
        fire.tm_year = now.tm_year;
        fire.tm_mon = now.tm_mon;
        fire.tm_mday = day;
        fire.tm_hour = row->hour;
        fire.tm_min = row->minute;
        timegm(&fire);
        // The whole date decides, not the day of the month alone: the same day
        // number a month later is another reminder.
        int64_t date = (int64_t(fire.tm_year) + 1900) * 10000 + (fire.tm_mon + 1) * 100 + fire.tm_mday;
        auto last = mFireDates.find(row->id);
        if (last != mFireDates.end() && last->second == date) continue;
        ios::LocalNotification n;
        n.message = row->notifyContent;
        n.year = fire.tm_year + 1900;
        n.month = fire.tm_mon + 1;
        n.day = fire.tm_mday;
        n.hour = fire.tm_hour;
        n.minute = fire.tm_min;
        n.launchLabel = LAUNCH_LABEL;
        n.sound = false;
        ios::LocalNotifications::schedule(n);
        mFireDates[row->id] = date;
        setDate(row->id, day);
    }
}

}  // namespace GameBase::backNotify::cotroller
