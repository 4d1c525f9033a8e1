/*
 * Turns the wire messages into plan and reward records and answers the pages' questions about
 * them. Definitions are copied into two maps keyed by id, while the player's state stays in its
 * message and is searched anew at each question. The questions about what is bought, claimable or
 * claimed therefore answer false until a 4700 state is stored. List entries that are null or carry
 * no id are skipped throughout.
 */
#include "features/shop/Module/investPlan/model/InvestPlanMgr.h"

#include <algorithm>

#include "net/Socket/investPlan/SCMD4700.h"
#include "net/Socket/investPlan/SCMD4703.h"

namespace Module::investPlan::model {

namespace {

// Reads a field that the server may leave out; an absent one counts as 0.
template <class T>
int32_t wire(const runtime::Nullable<T>& field) {
    return field.has_value() ? static_cast<int32_t>(field->value) : 0;
}

// Whether a state list names `id`. A body cut short leaves the message's
// template element, never read: it names nothing.
template <class List, class Field>
bool holds(const List& list, Field field, int32_t id) {
    for (const auto& row : list)
        if (row && ((*row).*field).has_value() && ((*row).*field)->value == id) return true;
    return false;
}

// Counts the entries that holds() could match, so null rows and rows without the field do not
// raise the total.
template <class List, class Field>
size_t count(const List& list, Field field) {
    return static_cast<size_t>(std::count_if(list.begin(), list.end(),
                                             [field](const auto& row) { return row && ((*row).*field).has_value(); }));
}

}  // namespace

InvestPlanMgr::InvestPlanMgr() = default;

// Returns the model to its state before the first reply: no definitions, no selection, no player
// state.
void InvestPlanMgr::dispose() {
    _investPlanDic.clear();
    _investPlanRewardDic.clear();
    selectedPlanId = 0;
    scmd4700.reset();
}

void InvestPlanMgr::setCfg(const std::shared_ptr<Socket::investPlan::SCMD4703>& msg) {
    if (!msg) return;
    for (const auto& row : msg->a_Invest_list) {
        // The id is the map key, so a row without one cannot be stored.
        if (!row || !row->a_id.has_value()) continue;
        auto plan = std::make_shared<vo::InvestPlanVo>();
        plan->id = wire(row->a_id);
        plan->investName = row->b_name.has_value() ? *row->b_name : std::string();
        plan->diamondNum = row->c_need_diamond;
        plan->goldNum = row->d_gold;
        plan->allDiamondNum = row->e_diamond;
        // The rate becomes display text here: 150 gives "150%", a missing one "0%".
        plan->scaleStr = std::to_string(wire(row->f_rate)) + "%";
        plan->goodsId = wire(row->g_itemCfg);
        plan->goodsNum = wire(row->h_itemNum);
        // A repeated id replaces the stored pointer and leaves the old object unchanged, so a page
        // still holding the old plan shows its old values until it looks the plan up again.
        _investPlanDic[plan->id] = plan;
    }
    for (const auto& row : msg->b_Award_list) {
        if (!row || !row->a_id.has_value()) continue;
        auto reward = std::make_shared<vo::InvestRewardVo>();
        reward->id = wire(row->a_id);
        reward->grade = wire(row->b_lv);
        reward->planId = wire(row->c_invest_id);
        reward->goodsId = wire(row->d_itemId);
        reward->goodsNum = wire(row->e_itemNum);
        reward->goldNum = row->f_gold;
        reward->diamondNum = row->g_diamond;
        reward->needDiamond = row->g_diamond;
        _investPlanRewardDic[reward->id] = reward;
    }
}

// Uses find rather than the index operator, which would insert an empty entry for an unknown id.
InvestPlanMgr::Plan InvestPlanMgr::plan(int32_t id) const {
    const auto it = _investPlanDic.find(id);
    return it == _investPlanDic.end() ? nullptr : it->second;
}

// Walks the map, so the result is in ascending reward id; rewardsByGrade relies on that order.
std::vector<InvestPlanMgr::Reward> InvestPlanMgr::getRewardListByPlanId(int32_t planId) const {
    std::vector<Reward> list;
    for (const auto& [id, reward] : _investPlanRewardDic)
        if (reward->planId == planId) list.push_back(reward);
    return list;
}

std::vector<InvestPlanMgr::Reward> InvestPlanMgr::rewardsByGrade(int32_t planId) const {
    auto list = getRewardListByPlanId(planId);
    // The sort must be stable to keep equal grades by id: ids 1, 2, 3 with grades 30, 20, 20 come
    // out as 2, 3, 1.
    std::stable_sort(list.begin(), list.end(), [](const Reward& a, const Reward& b) { return a->grade < b->grade; });
    return list;
}

bool InvestPlanMgr::isHasPlan(int32_t planId) const {
    return scmd4700 && holds(scmd4700->a_hasBuyPlanList, &Socket::investPlan::SCMD4700PlanInfo::a_planId, planId);
}

bool InvestPlanMgr::isCanGetReward(int32_t rewardId) const {
    return scmd4700 &&
           holds(scmd4700->b_canGetRewardList, &Socket::investPlan::SCMD4700canRewardInfo::a_rewardId, rewardId);
}

bool InvestPlanMgr::ishasGetReward(int32_t rewardId) const {
    return scmd4700 &&
           holds(scmd4700->c_hasGetRewardList, &Socket::investPlan::SCMD4700hasRewardInfo::a_rewardId, rewardId);
}

// The first bought entry with an id decides, since the loop returns there. Its number of defined
// rewards is compared with the length of the whole claimed list: 6 defined and 4 claimed gives
// true, 6 and 6 gives false.
bool InvestPlanMgr::ishasPlan() const {
    if (!scmd4700) return false;
    for (const auto& bought : scmd4700->a_hasBuyPlanList) {
        if (!bought || !bought->a_planId.has_value()) continue;
        const size_t rewards = getRewardListByPlanId(bought->a_planId->value).size();
        return rewards != count(scmd4700->c_hasGetRewardList, &Socket::investPlan::SCMD4700hasRewardInfo::a_rewardId);
    }
    return false;
}

// Compares how many rewards are reached with how many are claimed, not which ones: 3 reached and 2
// claimed gives true, 3 and 3 gives false.
bool InvestPlanMgr::isHasReward() const {
    if (!scmd4700) return false;
    const size_t reached = count(scmd4700->b_canGetRewardList, &Socket::investPlan::SCMD4700canRewardInfo::a_rewardId);
    if (reached == 0) return false;
    return count(scmd4700->c_hasGetRewardList, &Socket::investPlan::SCMD4700hasRewardInfo::a_rewardId) < reached;
}

}  // namespace Module::investPlan::model
