/*
 * Answers the VIP standing, the gift packs and the purchase of a pack. The packs are kept per
 * account in mVipPacks, while the standing is worked out anew on each call of vipStateOf from the
 * data's reply, the level table and the day's counters. A purchase lets VipPacks::buy change the
 * purse and the pack first, then grants the goods and sends purse, bag, standing and packs.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersVip() {
    handle(VIP_STATE, &GameServer::onVipState);
    handle(VIP_PACKS, &GameServer::onVipPacks);
    handleValue(VIP_BUY, 1, &GameServer::onVipBuy);
    storeModule("vipPacks", mVipPacks, &GameServer::vipPacksOf);
}

VipPacks& GameServer::vipPacksOf(const Session& session) {
    auto& packs = mVipPacks[session.account];
    // A missing 501 reply is passed on as null, which VipPacks turns into an empty list.
    if (!packs) packs = std::make_unique<VipPacks>(firstReply<Socket::vipCmd::SCMD501>(answerOf(session, VIP_PACKS)));
    return *packs;
}

void GameServer::onVipPacks(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    if (!answerOf(session, VIP_PACKS)) return sendNoAnswer(session, VIP_PACKS);
    log(session.name() + ": request " + std::to_string(VIP_PACKS) + " answered from the account's packs");
    send(session, frameOf(vipPacksOf(session).packs()));
}

// Returns a fresh message or null, so each caller must test it; the village and the meal fall back
// to level 0.
std::shared_ptr<Socket::vipCmd::SCMD500> GameServer::vipStateOf(const Session& session) {
    const auto* data = firstReply<Socket::vipCmd::SCMD500>(answerOf(session, VIP_STATE));
    if (!data) return nullptr;
    const auto bought = mStaminaBought.find(session.account);
    const auto day = mCounterDays.find(session.account);
    // An account without a counter day still uses the data's counts as today's. Once its entry is
    // marked renewed, they belong to an earlier day.
    return VipState::of(*data, mData.vipTable, bought == mStaminaBought.end() ? 0 : bought->second,
                        day == mCounterDays.end() || !day->second.renewed);
}

void GameServer::onVipState(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto state = vipStateOf(session);
    if (!state) return sendNoAnswer(session, VIP_STATE);
    log(session.name() + ": request " + std::to_string(VIP_STATE) + " answered from the account's VIP standing");
    send(session, frameOf(state));
}

void GameServer::onVipBuy(Session& session, int32_t level) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    // Needed before buy, which takes the price out of this purse directly.
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, VIP_BUY);
    const auto standing = vipStateOf(session);
    auto& packs = vipPacksOf(session);
    const auto bought = packs.buy(level, standing ? valueOf(standing->a_vipLev) : 0, *purse);
    if (bought.code != 0) {
        log(session.name() + ": VIP pack of level " + std::to_string(level) + " not bought: " + bought.refused);
        return sendError(session, bought.code, bought.refused);
    }
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    // The records changed by all goods are gathered into one bag frame instead of one frame per
    // item.
    for (const auto& [item, count] : bought.goods) {
        auto changed = grant(session, item, count);
        bag->item_list.insert(bag->item_list.end(), changed.begin(), changed.end());
    }
    log(session.name() + ": VIP pack of level " + std::to_string(level) + " bought for " +
        std::to_string(bought.price) + " diamonds");
    send(session, frameOf(purse));
    if (!bag->item_list.empty()) send(session, frameOf(bag));
    // The data's answer in its order (the VIP state, a contact-form ask), the packs the account's.
    const auto* frames = answerOf(session, VIP_BUY);
    // Without a data answer that holds the packs, the standing and the packs are sent in a fixed
    // order.
    if (!frames || !firstReply<Socket::vipCmd::SCMD501>(frames)) {
        if (standing) send(session, frameOf(standing));
        return send(session, frameOf(packs.packs()));
    }
    // The data's frames serve as a template: 501 is replaced by the account's packs and 500 by its
    // standing, if there is one. Other frames go out as they are for the current time.
    for (const auto& frame : *frames)
        send(session, frame.id == VIP_PACKS                ? frameOf(packs.packs())
                      : frame.id == VIP_STATE && standing ? frameOf(standing)
                                                          : frame.at(mWallClock()));
}

}  // namespace server::game
