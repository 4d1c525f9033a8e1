#pragma once
// The daily login award's messages: asks for the award information (3900) and
// claims days (3901), and turns the answers into the day states of
// LoginAwardDataMgr. Each answer is announced as WELFARE_DA_CHANGE and has the
// welfare hint marks recomputed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::dailyawardCmd {
class SCMD3900;
class SCMD3901;
}  // namespace Socket::dailyawardCmd

namespace GameBase::LoginAward::view {
class DailyAwardView;
}

namespace GameBase::LoginAward::control {

class DailyAwardCtr : public MVCBase::MGController {
    VELMORA_SINGLETON(DailyAwardCtr, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_AWARD_INFO = 3900;
    static constexpr int32_t CMD_GET_AWARD = 3901;
    // The welfare feature's event (its WelfareEvent names the same text); no payload.
    static constexpr const char* WELFARE_DA_CHANGE = "welfare_da_change";

    DailyAwardCtr();

    std::string className() const override { return "DailyAwardCtr"; }

    void requestAwardInfo();
    void requestGetAward(int32_t day);
    // Claims every claimable day.
    void getAll();
    // Award information with claimable days; the award window does not open by itself.
    void showDailyAward() {}
    // The award window, made on first use and kept; "evt_show_ui_1000" shows it.
    std::shared_ptr<view::DailyAwardView> awardView();
    bool hasAwardView() const { return _awardView != nullptr; }

    void handler3900(const std::shared_ptr<Socket::dailyawardCmd::SCMD3900>& message);
    void handler3901(const std::shared_ptr<Socket::dailyawardCmd::SCMD3901>& message);

    void dispose() override;
    void disposeViewResource() override;
    void disposeStatic() override { ::common::Singleton<DailyAwardCtr>::endIfCurrent(this); }

private:
    void refreshWelfareTips();

    std::shared_ptr<view::DailyAwardView> _awardView;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::LoginAward::control
