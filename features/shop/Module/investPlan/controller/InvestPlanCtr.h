#pragma once
// The investment controller: the definitions (4703), the player's state (4700),
// investing in a plan (4701), claiming a reward (4702), and the two pages of the
// investment content area (plans 321, rewards 322) from the content-page pool.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::investPlan {
class SCMD4700;
class SCMD4703;
}  // namespace Socket::investPlan
namespace Socket::sysCmd {
class SCMD9002;
}
namespace Module::investPlan::view {
class InvestPlanView;
class InvestPlanRewardView;
}  // namespace Module::investPlan::view
namespace GameBase::Main::model {
template <class Page>
class PooledPage;
}

namespace Module::investPlan::controller {

class InvestPlanCtr : public MVCBase::MGController {
    VELMORA_SINGLETON(InvestPlanCtr, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_INVEST_PLANS = 4703;
    static constexpr int32_t PLANS_KEY = 321, REWARDS_KEY = 322;

    InvestPlanCtr();
    ~InvestPlanCtr() override;

    std::string className() const override { return "InvestPlanCtr"; }
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the plans and their rewards.
    void getInvestCfgInfo();
    // Asks for the player's plans.
    void toGetInvestPlanInfoList();
    // Invests in a plan. While one investment waits for the server's answer
    // (the next state or a refusal), another sends nothing: diamonds go on one tap.
    void toInvest(int32_t planId);
    bool investing() const { return mInvesting; }
    // Claims a reward.
    void toGetInvestReward(int32_t rewardId);

    void handle4700(const std::shared_ptr<Socket::investPlan::SCMD4700>& msg);
    void handle4703(const std::shared_ptr<Socket::investPlan::SCMD4703>& msg);

    void showInvestPlanView();
    void showInvestPlanRewardView();
    // The open pages, or null.
    std::shared_ptr<view::InvestPlanView> planPage() const;
    std::shared_ptr<view::InvestPlanRewardView> rewardPage() const;

private:
    void initListeners();
    void handle9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& msg);

    std::unique_ptr<GameBase::Main::model::PooledPage<view::InvestPlanView>> mPlans;
    std::unique_ptr<GameBase::Main::model::PooledPage<view::InvestPlanRewardView>> mRewards;
    bool mInvesting = false;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::investPlan::controller
