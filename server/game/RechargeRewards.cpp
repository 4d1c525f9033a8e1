#include "server/game/RechargeRewards.h"

#include <algorithm>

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

std::shared_ptr<Socket::welfareCmd::SCMD4102> RechargeRewards::progress(int32_t type) const {
    auto it = mProgress.find(type);
    return it == mProgress.end() ? nullptr : it->second;
}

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

void RechargeRewards::load(StateReader& in) { mProgress = in.messageMap<Socket::welfareCmd::SCMD4102>(); }

}  // namespace server::game
