/*
 * Turns the server's clock into the bounds of the current local day, requests the activity list
 * and passes the reply on with those bounds. showView and reqActivityList start the request, and
 * handler4211 finishes it using day_begin_time and day_end_time, which the request stored. The
 * page is not called with the data from here; the reply goes to the model.
 */
#include "features/rewards/Module/dailyActivity/controller/DailyActivityCtl.h"

#include <cmath>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/rewards/Module/dailyActivity/model/DailyActivityManager.h"
#include "features/rewards/Module/dailyActivity/model/LocalCalendar.h"
#include "features/rewards/Module/dailyActivity/view/DailyActivityView.h"
#include "net/Socket/welfareCmd/CCMD4211.h"
#include "net/Socket/welfareCmd/SCMD4211.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::dailyActivity::controller {

using GameBase::Log::controller::SLOG;
using GameBase::WindowMgr::model::PopKey;
using model::LocalCalendar;

DailyActivityCtl::DailyActivityCtl() { setupEvents(); }

DailyActivityCtl::~DailyActivityCtl() = default;

void DailyActivityCtl::setupEvents() {
    mSubs += ::common::Events::GameDispatcher::addNotify(PopKey::showEvent(PopKey::DAILY_ACTIVITY),
                                                         runtime::Listener([this] { showView(); }));
    mSubs += on(this, &DailyActivityCtl::handler4211);
}

std::shared_ptr<view::DailyActivityView> DailyActivityCtl::m_view() const { return mPage ? mPage->page() : nullptr; }

void DailyActivityCtl::disposeViewResource() {
    if (mPage) mPage->dispose();
}

// The singleton is given up last, because the steps before it still use this object's members.
void DailyActivityCtl::disposeStatic() {
    mSubs.clear();
    disposeViewResource();
    ::common::Singleton<DailyActivityCtl>::endIfCurrent(this);
}

void DailyActivityCtl::showView() {
    if (!mPage)
        mPage = std::make_unique<GameBase::Main::model::PooledPage<view::DailyActivityView>>(PopKey::DAILY_ACTIVITY);
    mPage->show();
    // Opening the page asks again even when the date has not changed.
    reqActivityList(false);
}

void DailyActivityCtl::reqActivityList(bool onlyNewDay) {
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    // Returning before m_oldDate changes means a later call with onlyNewDay still sends the
    // request.
    if (!std::isfinite(now)) {
        SLOG::WARN("daily activity: no server time yet, the day's windows are not asked");
        return;
    }
    // Server time is in milliseconds; rounding down keeps the last fraction of a second in its own
    // day.
    std::tm day = LocalCalendar::local(static_cast<int64_t>(std::floor(now / 1000.0)));
    // The whole date, so the same day of another month is a new day too.
    const int32_t date = LocalCalendar::dateKey(day);
    if (onlyNewDay && date == m_oldDate) return;
    m_oldDate = date;
    // From the calendar date, so days of 23 and 25 hours get their own length.
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    // Both bounds are stored before sending, since handler4211 reads them. On a 24-hour day they
    // lie 86399 seconds apart, on a 23-hour day 82799.
    day_begin_time = static_cast<int32_t>(LocalCalendar::instant(day));
    day.tm_hour = 23;
    day.tm_min = 59;
    day.tm_sec = 59;
    day_end_time = static_cast<int32_t>(LocalCalendar::instant(day));
    send(std::make_shared<Socket::welfareCmd::CCMD4211>());
}

void DailyActivityCtl::handler4211(const std::shared_ptr<Socket::welfareCmd::SCMD4211>& message) {
    // The bounds are those of the latest request, whichever request this reply answers.
    model::DailyActivityManager::instance()->handler4211(*message, day_begin_time, day_end_time);
}

}  // namespace Module::dailyActivity::controller
