/*
 * Keeps one role's recharge progress as one message for each tier type in mProgress. The
 * constructor copies the served answers, follow rebuilds the type 2 message from the total, and
 * claim erases a level from a type's list. Claimed levels are recorded nowhere: a level counts as
 * claimed when it is below c_nextlev and absent from d_gets, so these two fields must stay in
 * step.
 */
#include "server/game/RechargeRewards.h"

#include <algorithm>
#include <set>

#include "net/Socket/welfareCmd/SCMD4102.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"

namespace server::game {

RechargeRewards::RechargeRewards(const ReplyFrames* progress) {
    if (!progress) return;
    for (const auto& reply : *progress) {
        auto data = std::dynamic_pointer_cast<const Socket::welfareCmd::SCMD4102>(reply.message);
        if (!data) continue;
        const int32_t type = valueOf(data->a_type);
        if (mProgress.count(type)) continue;
        // The copy's list is its own, so a claim changes no other role's.
        auto own = std::make_shared<Socket::welfareCmd::SCMD4102>(*data);
        for (auto& get : own->d_gets)
            if (get) get = std::make_shared<Socket::welfareCmd::SCMD4102GetLev>(*get);
        mProgress[type] = std::move(own);
    }
}

// With thresholds 100, 300 and 600, a total of 350 and level 1 already claimed, level 1 is
// skipped, level 2 waits, the next level is 3 and 250 remain. The walk stops at the first
// threshold not reached, so they must rise.
void RechargeRewards::follow(const std::vector<int32_t>& thresholds, int64_t total) {
    auto& own = mProgress[TYPE_RUNNING_CHARGE];
    std::set<int32_t> waiting;
    // Without earlier progress no level lies below 1, so every level reached is put up for
    // claiming.
    int32_t next = 1;
    if (own) {
        next = valueOf(own->c_nextlev);
        for (const auto& get : own->d_gets)
            if (get) waiting.insert(valueOf(get->a_lev));
    }
    auto answer = std::make_shared<Socket::welfareCmd::SCMD4102>();
    answer->a_type = Socket::Int8(static_cast<int8_t>(TYPE_RUNNING_CHARGE));
    answer->d_gets.clear();
    int32_t lev = 1;
    for (; size_t(lev) <= thresholds.size() && thresholds[size_t(lev) - 1] <= total; ++lev) {
        // A level below the old next one that no longer waits was claimed.
        if (lev < next && !waiting.count(lev)) continue;
        auto get = std::make_shared<Socket::welfareCmd::SCMD4102GetLev>();
        get->a_lev = Socket::Int16(static_cast<int16_t>(lev));
        answer->d_gets.push_back(get);
    }
    // Past the last tier this is one more than their number, with nothing remaining: 4 for three
    // tiers.
    answer->c_nextlev = Socket::Int16(static_cast<int16_t>(lev));
    answer->b_remainCharge =
        size_t(lev) <= thresholds.size() ? static_cast<int32_t>(thresholds[size_t(lev) - 1] - total) : 0;
    own = std::move(answer);
}

std::shared_ptr<Socket::welfareCmd::SCMD4102> RechargeRewards::progress(int32_t type) const {
    auto it = mProgress.find(type);
    return it == mProgress.end() ? nullptr : it->second;
}

// The pointer leads to the stored message itself, so the erase below is what makes the claim last.
std::string RechargeRewards::claim(int32_t type, int32_t lev) {
    auto own = progress(type);
    if (!own) return "没有这类充值奖励。";
    auto& gets = own->d_gets;
    auto at =
        std::find_if(gets.begin(), gets.end(), [lev](const auto& get) { return get && valueOf(get->a_lev) == lev; });
    if (at == gets.end()) {
        return lev < valueOf(own->c_nextlev) ? "该档奖励已经领取过了。" : "尚未达到该档充值。";
    }
    gets.erase(at);
    return {};
}

void RechargeRewards::save(StateWriter& out) const { out.messages(mProgress); }

// Replaces the whole map, including what the constructor copied from the data.
void RechargeRewards::load(StateReader& in) { mProgress = in.messageMap<Socket::welfareCmd::SCMD4102>(); }

}  // namespace server::game
