/*
 * Keeps the plans bought and the rewards taken as two sets of ids and works out the rest from the
 * plan table when asked. `buy` and `claim` run their checks first and change a set only once they
 * have all passed, so a refusal leaves the state as it was. Neither touches a purse or a bag: the
 * outcome tells the caller what to take or pay.
 */
#include "server/game/Investments.h"

#include "net/Socket/investPlan/SCMD4700.h"
#include "net/Socket/investPlan/SCMD4700PlanInfo.h"
#include "net/Socket/investPlan/SCMD4700canRewardInfo.h"
#include "net/Socket/investPlan/SCMD4700hasRewardInfo.h"
#include "net/Socket/investPlan/SCMD4703.h"
#include "net/Socket/investPlan/SCMD4703Award.h"
#include "net/Socket/investPlan/SCMD4703Invest.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::investPlan;

Investments::Investments(std::shared_ptr<const msg::SCMD4703> plans, const msg::SCMD4700* seed)
    : mPlans(std::move(plans)) {
    if (!seed) return;
    for (const auto& plan : seed->a_hasBuyPlanList)
        if (plan) mBought.insert(valueOf(plan->a_planId));
    for (const auto& taken : seed->c_hasGetRewardList)
        if (taken) mTaken.insert(valueOf(taken->a_rewardId));
}

const msg::SCMD4703Invest* Investments::planOf(int32_t plan) const {
    if (!mPlans) return nullptr;
    for (const auto& row : mPlans->a_Invest_list)
        if (row && valueOf(row->a_id) == plan) return row.get();
    return nullptr;
}

const msg::SCMD4703Award* Investments::rewardOf(int32_t reward) const {
    if (!mPlans) return nullptr;
    for (const auto& row : mPlans->b_Award_list)
        if (row && valueOf(row->a_id) == reward) return row.get();
    return nullptr;
}

std::shared_ptr<msg::SCMD4700> Investments::state(int32_t level) const {
    auto out = std::make_shared<msg::SCMD4700>();
    out->a_hasBuyPlanList.clear();
    out->b_canGetRewardList.clear();
    out->c_hasGetRewardList.clear();
    for (int32_t plan : mBought) {
        auto row = std::make_shared<msg::SCMD4700PlanInfo>();
        row->a_planId = Socket::Int8(static_cast<int8_t>(plan));
        out->a_hasBuyPlanList.push_back(row);
    }
    // Readiness goes by plan and level alone: with the plan bought, a reward of grade 30 is listed
    // from level 30 on. A taken reward stays in this list and appears in the taken list as well.
    if (mPlans)
        for (const auto& reward : mPlans->b_Award_list) {
            if (!reward || !mBought.count(valueOf(reward->c_invest_id)) || valueOf(reward->b_lv) > level) continue;
            auto row = std::make_shared<msg::SCMD4700canRewardInfo>();
            row->a_rewardId = Socket::Int16(static_cast<int16_t>(valueOf(reward->a_id)));
            out->b_canGetRewardList.push_back(row);
        }
    for (int32_t reward : mTaken) {
        auto row = std::make_shared<msg::SCMD4700hasRewardInfo>();
        row->a_rewardId = Socket::Int16(static_cast<int16_t>(reward));
        out->c_hasGetRewardList.push_back(row);
    }
    return out;
}

Investments::Outcome Investments::buy(int32_t plan, int64_t held) {
    Outcome out;
    const auto* row = planOf(plan);
    // The comma expression sets the refusal text first and then returns the whole outcome, its
    // amounts still zero.
    if (!row) return out.refused = "没有这个投资计划。", out;
    if (!mBought.empty()) return out.refused = "已经购买过投资计划。", out;
    // Holding exactly the price is enough: 500 diamonds buy a plan that costs 500.
    if (held < row->c_need_diamond) return out.refused = "钻石不足，无法投资。", out;
    mBought.insert(plan);
    out.diamonds = row->c_need_diamond;
    return out;
}

Investments::Outcome Investments::claim(int32_t reward, int32_t level) {
    Outcome out;
    const auto* row = rewardOf(reward);
    if (!row) return out.refused = "没有这个投资奖励。", out;
    if (!mBought.count(valueOf(row->c_invest_id))) return out.refused = "尚未购买该投资计划。", out;
    if (valueOf(row->b_lv) > level) return out.refused = "等级不足，无法领取。", out;
    if (mTaken.count(reward)) return out.refused = "该奖励已经领取过了。", out;
    // Recorded before the amounts are handed back, so a repeated claim meets the check above and
    // pays nothing.
    mTaken.insert(reward);
    out.diamonds = row->g_diamond;
    out.gold = row->f_gold;
    out.item = valueOf(row->d_itemId);
    out.count = valueOf(row->e_itemNum);
    return out;
}

void Investments::save(StateWriter& out) const {
    out.numbers(mBought);
    out.numbers(mTaken);
}

// Reads the two sets in the order `save` writes them; swapping them on one side would turn reward
// ids into plan ids.
void Investments::load(StateReader& in) {
    mBought = in.numbers();
    mTaken = in.numbers();
}

}  // namespace server::game
