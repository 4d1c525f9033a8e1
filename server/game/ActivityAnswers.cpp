#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersActivity() {
    handle(&GameServer::onActivityChests);
    handle(&GameServer::onChestClaim);
    handle(&GameServer::onDailyMissions);
    storeMessage("chests", mChests);
    storeModule("daily", mDaily, &GameServer::dailyOf);
}

std::shared_ptr<Socket::activeReward::SCMD602> GameServer::chestsOf(const Session& session) {
    auto& chests = mChests[session.account];
    if (!chests) {
        const auto* data =
            firstReply<Socket::activeReward::SCMD602>(answerOf(session, Socket::activeReward::SCMD602::CMD));
        if (!data) return nullptr;
        chests = std::make_shared<Socket::activeReward::SCMD602>(*data);
        // The copy's chests are its own, so a claim changes no other role's.
        for (auto& chest : chests->bagList)
            if (chest) chest = std::make_shared<Socket::activeReward::SCMD602Info>(*chest);
    }
    return chests;
}

void GameServer::onActivityChests(Session& session, const Socket::activeReward::CCMD602&) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto chests = chestsOf(session);
    if (!chests) return sendNoAnswer(session, Socket::activeReward::CCMD602::CMD);
    send(session, frameOf(chests));
}

void GameServer::onChestClaim(Session& session, const Socket::activeReward::CCMD603& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto chests = chestsOf(session);
    if (!chests) return sendNoAnswer(session, Socket::activeReward::CCMD603::CMD);
    const int32_t points = dailyOf(session).points();
    const int32_t need = valueOf(request.a_needPoints);
    std::string refused = "没有" + std::to_string(need) + "活跃度的宝箱。";
    std::shared_ptr<Socket::activeReward::SCMD602Info> claimed;
    for (const auto& chest : chests->bagList) {
        if (!chest || valueOf(chest->a_needPoints) != need) continue;
        if (valueOf(chest->c_bagStatus) != 0)
            refused = "该宝箱已经领取过了。";
        else if (points < need)
            refused = "活跃度不足" + std::to_string(need) + "，无法领取。";
        else {
            chest->c_bagStatus = Socket::Int8(1);
            claimed = chest;
            refused.clear();
        }
        break;
    }
    if (!refused.empty()) {
        log(session.name() + ": chest not claimed: " + refused);
        return sendError(session, ERROR_CHEST_REFUSED, refused);
    }
    // The chest's item, as many as it shows, joins the role's bag (or purse).
    const int32_t chestItem = valueOf(claimed->b_bagId), count = std::max(1, claimed->goodsNum());
    log(session.name() + ": chest of " + std::to_string(need) + " points claimed: " + std::to_string(count) +
        " of item " + std::to_string(chestItem));
    grantAndShow(session, chestItem, count);
    send(session, frameOf(chests));
}

DailyMissions& GameServer::dailyOf(const Session& session) {
    auto& daily = mDaily[session.account];
    if (!daily) {
        auto account = mData.accounts.find(session.account);
        const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
        daily = std::make_unique<DailyMissions>(mData.dailyMissions,
                                                madeHere ? nullptr
                                                         : firstReply<Socket::activeReward::SCMD601>(
                                                               answerOf(session, Socket::activeReward::SCMD601::CMD)));
    }
    return *daily;
}

void GameServer::countDaily(Session& session, DailyAction action, int32_t times) {
    if (session.account.empty()) return;
    dailyOf(session).count(action, times);
}

void GameServer::onDailyMissions(Session& session, const Socket::activeReward::CCMD601&) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    send(session, frameOf(dailyOf(session).list()));
}

}  // namespace server::game
