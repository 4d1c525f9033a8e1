/*
 * Keeps one account's VIP gift packs and sells them. The constructor copies the data's packs, buy
 * checks and marks a pack in that copy, and save and load carry the whole message, bought marks
 * included.
 */
#include "server/game/VipPacks.h"

#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/vipCmd/SCMD501.h"
#include "net/Socket/vipCmd/SCMD501PageGoods.h"
#include "net/Socket/vipCmd/SCMDVIPAWARD.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace vip = Socket::vipCmd;

VipPacks::VipPacks(const vip::SCMD501* start) {
    mPacks = start ? std::make_shared<vip::SCMD501>(*start) : std::make_shared<vip::SCMD501>();
    if (!start) mPacks->a_awards.clear();
    // The copy's packs are the account's own, so a purchase changes no other account's.
    for (auto& pack : mPacks->a_awards)
        if (pack) pack = std::make_shared<vip::SCMDVIPAWARD>(*pack);
}

VipPacks::Purchase VipPacks::buy(int32_t level, int32_t vipLevel, Socket::economyCmd::SCMD2500& purse) {
    Purchase out;
    std::shared_ptr<vip::SCMDVIPAWARD> pack;
    // If two packs share a level, the last one is taken.
    for (const auto& p : mPacks->a_awards)
        if (p && valueOf(p->d_lev) == level) pack = p;
    if (!pack || valueOf(pack->e_hasBuy) != NOT_BOUGHT || level > vipLevel) {
        out.code = CODE_REFUSED;
        // The level is judged before the bought mark, so a bought pack above the account's level
        // reports the level.
        out.refused = !pack ? "没有这个礼包。" : level > vipLevel ? "VIP等级不足。" : "该礼包已经购买过了。";
        return out;
    }
    // A negative price counts as 0, which also keeps the unsigned casts below from turning it into
    // a huge sum.
    out.price = std::max(0, pack->b_price);
    if (purse.d_diamond < uint32_t(out.price)) {
        out.code = CODE_NO_DIAMONDS;
        out.refused = "钻石不足。";
        return out;
    }
    purse.d_diamond -= uint32_t(out.price);
    pack->e_hasBuy = Socket::Int8(BOUGHT);
    for (const auto& good : pack->e_pageGoods)
        if (good && good->b_num > 0) out.goods.emplace_back(good->a_id, good->b_num);
    return out;
}

void VipPacks::save(StateWriter& out) const { out.message(mPacks); }

void VipPacks::load(StateReader& in) {
    // Without a stored message the packs from the data stay.
    if (auto packs = in.messageOrNull<vip::SCMD501>()) mPacks = packs;
}

}  // namespace server::game
