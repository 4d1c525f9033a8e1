/*
 * Answers the investment requests by joining the account's plan state with its role, purse and
 * item grants. A role is required first, because its level decides which rewards are ready.
 * `Investments` settles and records a buy or a claim; the handler then moves the diamonds or items
 * and sends the new state, or sends the refusal text as an error.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersInvestments() {
    awaitsNoReply({4701, 4702});
    handle(&GameServer::onInvestState);
    handle(&GameServer::onInvestBuy);
    handle(&GameServer::onInvestClaim);
    storeModule("investments", mInvestments, &GameServer::investmentsOf);
}

// Builds the account's state on first use and returns the kept one afterwards. A role created here
// gets a null seed and so starts with nothing bought, while another role starts from the data's
// own 4700 answer. The plan table is copied, so the object does not depend on the lifetime of the
// reply it came from.
Investments& GameServer::investmentsOf(const Session& session) {
    auto& investments = mInvestments[session.account];
    if (!investments) {
        auto account = mData.accounts.find(session.account);
        const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
        const auto* plans =
            firstReply<Socket::investPlan::SCMD4703>(answerOf(session, Socket::investPlan::SCMD4703::CMD));
        investments = std::make_unique<Investments>(
            plans ? std::make_shared<Socket::investPlan::SCMD4703>(*plans) : nullptr,
            madeHere ? nullptr
                     : firstReply<Socket::investPlan::SCMD4700>(answerOf(session, Socket::investPlan::SCMD4700::CMD)));
    }
    return *investments;
}

void GameServer::onInvestState(Session& session, const Socket::investPlan::CCMD4700&) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    send(session, frameOf(investmentsOf(session).state(valueOf(account->second.role->c_level))));
}

void GameServer::onInvestBuy(Session& session, const Socket::investPlan::CCMD4701& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    // Checked before `buy`, which records the plan at once; a missing purse found later would
    // leave a plan bought but not paid for.
    if (!purse) return sendNoAnswer(session, request.CMD);
    const int32_t plan = valueOf(request.a_investPlanId);
    auto& investments = investmentsOf(session);
    const auto bought = investments.buy(plan, purse->d_diamond);
    if (!bought.refused.empty()) {
        log(session.name() + ": investment plan " + std::to_string(plan) + " not bought: " + bought.refused);
        return sendError(session, ERROR_INVEST_REFUSED, bought.refused);
    }
    // `buy` has refused a price above the diamonds held, so the subtraction does not wrap below
    // zero.
    purse->d_diamond -= uint32_t(bought.diamonds);
    log(session.name() + ": investment plan " + std::to_string(plan) + " bought for " +
        std::to_string(bought.diamonds) + " diamonds");
    send(session, frameOf(purse));
    // A new plan can have rewards ready immediately: bought at level 30, its rewards of grade 30
    // or lower are in this state.
    send(session, frameOf(investments.state(valueOf(account->second.role->c_level))));
}

void GameServer::onInvestClaim(Session& session, const Socket::investPlan::CCMD4702& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const int32_t reward = valueOf(request.a_investPlanRewardId), level = valueOf(account->second.role->c_level);
    auto& investments = investmentsOf(session);
    // The reward is marked as taken by this call, so the grants below run once for it.
    const auto paid = investments.claim(reward, level);
    if (!paid.refused.empty()) {
        log(session.name() + ": investment reward " + std::to_string(reward) + " not claimed: " + paid.refused);
        return sendError(session, ERROR_INVEST_REFUSED, paid.refused);
    }
    log(session.name() + ": investment reward " + std::to_string(reward) +
        " claimed: " + std::to_string(paid.diamonds) + " diamonds, " + std::to_string(paid.gold) + " gold, " +
        std::to_string(paid.count) + " of item " + std::to_string(paid.item));
    grant(session, DIAMOND_ITEM, int32_t(paid.diamonds));
    grantAndShow(session, GOLD_ITEM, int32_t(paid.gold));
    grantAndShow(session, paid.item, paid.count);
    // Sent after the grants, with the level read at the start of the claim.
    send(session, frameOf(investments.state(level)));
}

}  // namespace server::game
