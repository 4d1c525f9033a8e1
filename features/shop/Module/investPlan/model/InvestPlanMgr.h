#pragma once
// The investment model: the plans and their rewards (4703, merged by id), the
// player's state (4700, replaced whole) and the plan the plans page selected,
// whose rewards the rewards page shows.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/shop/Module/investPlan/vo/InvestPlanVo.h"
#include "features/shop/Module/investPlan/vo/InvestRewardVo.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::investPlan {
class SCMD4700;
class SCMD4703;
}  // namespace Socket::investPlan

namespace Module::investPlan::model {

class InvestPlanMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(InvestPlanMgr, Shared, getInstance, Account)
public:
    using Plan = std::shared_ptr<vo::InvestPlanVo>;
    using Reward = std::shared_ptr<vo::InvestRewardVo>;

    InvestPlanMgr();
    std::string className() const override { return "InvestPlanMgr"; }
    void dispose() override;

    // Merges the definitions of a 4703 reply by id; nothing is removed.
    void setCfg(const std::shared_ptr<Socket::investPlan::SCMD4703>& msg);
    // The plans by id.
    const std::map<int32_t, Plan>& plans() const { return _investPlanDic; }
    // The plan of `id`, or null.
    Plan plan(int32_t id) const;
    // The rewards of a plan, by reward id.
    std::vector<Reward> getRewardListByPlanId(int32_t planId) const;
    // The same, by grade (equal grades by id), as the rewards page shows them.
    std::vector<Reward> rewardsByGrade(int32_t planId) const;

    bool isHasPlan(int32_t planId) const;
    bool isCanGetReward(int32_t rewardId) const;
    bool ishasGetReward(int32_t rewardId) const;
    // A bought plan still has rewards to claim (the home page keeps its icon).
    bool ishasPlan() const;
    // A reached reward is not claimed yet (the home page's badge).
    bool isHasReward() const;

    // The plan the plans page selected; 0 until it selects one.
    int32_t selectedPlanId = 0;
    // The last state; null until the first.
    std::shared_ptr<Socket::investPlan::SCMD4700> scmd4700;

private:
    std::map<int32_t, Plan> _investPlanDic;
    std::map<int32_t, Reward> _investPlanRewardDic;
};

}  // namespace Module::investPlan::model
