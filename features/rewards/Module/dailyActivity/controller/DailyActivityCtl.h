#pragma once
// The day's activity schedule's controller: opens the schedule page (key 362),
// asks for the day's activity windows (4211) for the current local day, and
// hands the reply to the model cut to that day.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::welfareCmd {
class SCMD4211;
}
namespace Module::dailyActivity::view {
class DailyActivityView;
}

namespace Module::dailyActivity::controller {

class DailyActivityCtl : public MVCBase::MGController {
    VELMORA_SINGLETON(DailyActivityCtl, Shared, instance, Account)
public:
    DailyActivityCtl();
    ~DailyActivityCtl() override;

    std::string className() const override { return "DailyActivityCtl"; }
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Opens the page and asks for the day's windows.
    void showView();
    // Computes the day window and asks for the windows; with `onlyNewDay`,
    // only when the local date differs from the last request's.
    void reqActivityList(bool onlyNewDay);
    void handler4211(const std::shared_ptr<Socket::welfareCmd::SCMD4211>& message);

    // The held page, or null.
    std::shared_ptr<view::DailyActivityView> m_view() const;
    // The local date of the last request as year * 10000 + month * 100 + day; -1 before it.
    int32_t m_oldDate = -1;
    // First and last second of the day of the last request (server seconds).
    int32_t day_begin_time = 0;
    int32_t day_end_time = 0;

private:
    void setupEvents();

    std::unique_ptr<GameBase::Main::model::PooledPage<view::DailyActivityView>> mPage;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::dailyActivity::controller
