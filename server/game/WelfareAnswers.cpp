/*
 * Answers the welfare requests: rewards, level goals, codes, the stamina meal and the schedule.
 * The state of each account sits in a WelfareRewards object in mWelfareRewards, which decides
 * whether a claim is allowed; the handlers supply level, online time, local time or VIP level and
 * pay out. Rewards, goals and codes are paid through payWelfare before their confirmation is sent,
 * while the meal adds stamina to the purse itself. The schedule uses no account state beyond the
 * login and the data's reply.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersWelfare() {
    // The reward list is asked with a byte and without one.
    handle(WELFARE_REWARDS, &GameServer::onWelfareRewards);
    handleValue(WELFARE_REWARD_CLAIM, 2, &GameServer::onWelfareRewardClaim);
    handleValue(WELFARE_GOALS, 1, &GameServer::onWelfareGoals);
    handleValue(WELFARE_GOAL_CLAIM, 2, &GameServer::onWelfareGoalClaim);
    handle(&GameServer::onWelfareCode);
    handle(WELFARE_MEAL, &GameServer::onWelfareMeal);
    handle(WELFARE_MEAL_TAKE, &GameServer::onWelfareMealTake);
    handle(SCHEDULE, &GameServer::onSchedule);
    storeModule("welfareRewards", mWelfareRewards, &GameServer::welfareRewardsOf);
}

WelfareRewards& GameServer::welfareRewardsOf(const Session& session) {
    auto& rewards = mWelfareRewards[session.account];
    // The data's goals and rewards are read just once, when the account's object is made, as they
    // are at that moment.
    if (!rewards) {
        const uint32_t now = mWallClock();
        auto goals = recordAmong<Socket::welfareCmd::SCMD4004>(answerOf(session, WELFARE_GOALS), now);
        auto list = recordAmong<Socket::welfareCmd::SCMD4000>(answerOf(session, WELFARE_REWARDS), now);
        // The two records are held by locals of this block, so the constructor cannot rely on the
        // raw pointers after it returns.
        rewards = std::make_unique<WelfareRewards>(goals.get(), list.get());
    }
    return *rewards;
}

// Grants the goods and sends at most two frames, the purse and then the bag. Goods that change
// neither send nothing.
void GameServer::payWelfare(Session& session, const WelfareRewardTables::Goods& goods) {
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    bool currency = false;
    for (const auto& [item, count] : goods.items) {
        // The flag merely decides whether a purse frame is due; gold, crystal and diamond items go
        // through grant like the others.
        currency |= item == GOLD_ITEM || item == CRYSTAL_ITEM || item == DIAMOND_ITEM;
        for (auto& record : grant(session, item, count)) bag->item_list.push_back(std::move(record));
    }
    auto purse = purseOf(session);
    // Wood is a field of the purse and not an item, so it is added here. The sum is made in 64
    // bits and capped: 4294967290 plus 10 is stored as 4294967295, not wrapped to 4.
    if (purse && goods.wood > 0) {
        purse->j_build_wood = uint32_t(std::min<int64_t>(int64_t(purse->j_build_wood) + goods.wood, UINT32_MAX));
        currency = true;
    }
    if (purse && currency) send(session, frameOf(purse));
    if (!bag->item_list.empty()) send(session, frameOf(bag));
}

void GameServer::onWelfareRewards(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    // The online time is passed in at each ask, so the list reflects the time spent online up to
    // now.
    send(session, frameOf(welfareRewardsOf(session).rewards(mData.welfareRewardTables, onlineSecondsOf(session))));
}

void GameServer::onWelfareRewardClaim(Session& session, int32_t id) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto claim = welfareRewardsOf(session).claimReward(id, mData.welfareRewardTables, onlineSecondsOf(session));
    // A non-empty text is the sign of a refusal. The return keeps a refused claim from reaching
    // payWelfare.
    if (!claim.refused.empty()) {
        log(session.name() + ": welfare reward " + std::to_string(id) + " refused: " + claim.refused);
        return sendError(session, WelfareRewards::CODE_REFUSED, claim.refused);
    }
    log(session.name() + ": welfare reward " + std::to_string(id) + " taken");
    payWelfare(session, claim.goods);
    // Sent after the payment, so the client learns of the new amounts before the reward changes
    // its state.
    send(session, frameOf(claim.reward));
}

// The value sent with the request plays no part; the answer depends on the role's level and the
// account's claimed goals.
void GameServer::onWelfareGoals(Session& session, int32_t) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    send(session, frameOf(welfareRewardsOf(session).goals(levelOf(account->second), mData.welfareRewardTables)));
}

void GameServer::onWelfareGoalClaim(Session& session, int32_t id) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    // The level is read from the account at the moment of the claim, so a goal is judged by the
    // level the role has now.
    auto claim = welfareRewardsOf(session).claimGoal(id, levelOf(account->second), mData.welfareRewardTables);
    if (!claim.refused.empty()) {
        log(session.name() + ": welfare goal " + std::to_string(id) + " refused: " + claim.refused);
        return sendError(session, WelfareRewards::CODE_REFUSED, claim.refused);
    }
    log(session.name() + ": welfare goal " + std::to_string(id) + " taken");
    payWelfare(session, claim.goods);
    auto taken = std::make_shared<Socket::welfareCmd::SCMD4005>();
    // The id was read from a 2-byte value, so the cast back to 16 bits loses nothing.
    taken->id = Int16(static_cast<int16_t>(id));
    send(session, frameOf(taken));
}

void GameServer::onWelfareCode(Session& session, const Socket::welfareCmd::CCMD4011& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const std::string code = textOf(request.b_str);
    auto redeemed = welfareRewardsOf(session).redeem(valueOf(request.a_type), code, mData.welfareRewardTables);
    // Here a missing award message marks the refusal, unlike the reward and goal claims, which are
    // tested by their text.
    if (!redeemed.awards) {
        // The typed code stays out of the log: it may be someone's own.
        log(session.name() + ": welfare code refused: " + redeemed.refused);
        return sendError(session, WelfareRewards::CODE_REFUSED, redeemed.refused);
    }
    WelfareRewardTables::Goods goods;
    // Turns the awards into the goods payWelfare takes, as pairs of item and count; the message
    // itself is still sent afterwards to show them.
    for (const auto& award : redeemed.awards->b_awards) goods.items.emplace_back(valueOf(award->a_cfg), award->b_num);
    log(session.name() + ": welfare code taken, " + std::to_string(goods.items.size()) + " awards");
    payWelfare(session, goods);
    send(session, frameOf(redeemed.awards));
}

void GameServer::onWelfareMeal(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    // The meal is judged by local time, as its serving hours are hours of the local day.
    send(session, frameOf(welfareRewardsOf(session).meal(localSecondsOf(mWallClock()))));
}

void GameServer::onWelfareMealTake(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    // Tested before takeMeal, so that a meal is not taken when there is no purse to put the
    // stamina in.
    if (!purse) return sendNoAnswer(session, WELFARE_MEAL_TAKE);
    const auto standing = vipStateOf(session);
    // Read once and used for both the taking and the page at the end. Two readings could fall on
    // either side of a serving hour's end and disagree.
    const int64_t local = localSecondsOf(mWallClock());
    auto& rewards = welfareRewardsOf(session);
    std::string refused;
    const int32_t stamina =
        rewards.takeMeal(local, standing ? valueOf(standing->a_vipLev) : 0, mData.welfareRewardTables, refused);
    // A result of 0 or less means refused, with the reason in the text that takeMeal was given.
    if (stamina <= 0) {
        log(session.name() + ": stamina meal refused: " + refused);
        return sendError(session, WelfareRewards::CODE_REFUSED, refused);
    }
    // Stamina is kept in 16 bits, so it stops at 32767: with 32760 held, a meal of 30 adds 7.
    purse->a_power = Int16(static_cast<int16_t>(std::min<int32_t>(valueOf(purse->a_power) + stamina, INT16_MAX)));
    log(session.name() + ": stamina meal of " + std::to_string(stamina) + " taken");
    send(session, frameOf(purse));
    auto taken = std::make_shared<Socket::welfareCmd::SCMD4013>();
    taken->a_value = stamina;
    send(session, frameOf(taken));
    // The page follows the meal's state.
    send(session, frameOf(rewards.meal(local)));
}

void GameServer::onSchedule(Session& session) {
    // A login is enough here; unlike the other welfare requests this one does not ask for a role.
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const int64_t now = mWallClock();
    auto schedule = dataReplyAt<Socket::welfareCmd::SCMD4211>(answerOf(session, SCHEDULE), static_cast<uint32_t>(now));
    // Without a data reply the schedule starts blank, so the meal windows can still be written
    // into it and sent.
    if (!schedule) schedule = std::make_shared<Socket::welfareCmd::SCMD4211>();
    // The meals' windows are the hours the meal is served in.
    WelfareRewards::scheduleMeals(now, localSecondsOf(now), *schedule);
    send(session, frameOf(schedule));
}

}  // namespace server::game
