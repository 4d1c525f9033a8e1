/*
 * Keeps each account's purse and answers what reads or spends it: the currencies, stamina
 * purchases and the stamina a dungeon walk costs. purseOf() hands out the one stored object, so a
 * change made through it holds for later requests, and the handlers send it again after changing
 * it. staminaTerms() decides whether stamina can be bought, both for the terms shown and for the
 * purchase itself. renewDay() brings back the daily counters of this and other features once the
 * server's day has moved on.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersPurse() {
    handle(CURRENCIES, &GameServer::onCurrencies);
    handle(STAMINA_TERMS, &GameServer::onStaminaTerms);
    handle(STAMINA_BUY, &GameServer::onStaminaBuy);
    storeMessage("purse", mPurses);
    storePart({"stamina", true,
               [this](const std::string& account, AccountStore::Parts& parts) {
                   // An account without a count writes no part at all.
                   if (auto it = mStaminaBought.find(account); it != mStaminaBought.end())
                       parts["stamina"] = bytesOf([&](StateWriter& out) { out.number(it->second); });
               },
               // A day's purchases: far below what counting on could wrap.
               [this](Session& session, StateReader& in) {
                   mStaminaBought[session.account] = int32_t(in.number(0, 1 << 20, "stamina purchase count"));
               },
               [this](const std::string& account) { mStaminaBought.erase(account); }});
}

// Returns null when the data has no currencies to start from, so callers must check. The empty
// entry left in the map does no harm to later calls, which try again.
std::shared_ptr<Socket::economyCmd::SCMD2500> GameServer::purseOf(const Session& session) {
    auto& purse = mPurses[session.account];
    if (!purse) {
        auto it = mData.accounts.find(session.account);
        // A role made here starts from the new role's currencies, but only if the data has them;
        // otherwise it gets the same start as the others.
        const bool fresh = it != mData.accounts.end() && it->second.createdHere && mData.newRoleCurrencies;
        if (const auto& start = fresh ? mData.newRoleCurrencies : mData.currencies)
            purse = std::make_shared<Socket::economyCmd::SCMD2500>(*start);
    }
    return purse;
}

std::shared_ptr<Socket::economyCmd::SCMD2502> GameServer::staminaTerms(const Session& session) {
    using Terms = Socket::economyCmd::SCMD2502;
    const auto* offer = firstReply<Terms>(answerOf(session, STAMINA_TERMS));
    if (!offer) return nullptr;
    // A copy is filled in, so the data's offer stays as it was for other accounts.
    auto terms = std::make_shared<Terms>(*offer);
    // Purchases the VIP standing allows today, those gone today, and the next level's.
    int32_t limit = 0, gone = 0, nextLimit = 0;
    // Without a VIP standing the limit and the count both stay 0, and the first test below then
    // reports that no purchase is left.
    if (const auto vip = vipStateOf(session)) {
        for (const auto& p : vip->d_curPrivilege)
            if (p && valueOf(p->a_type) == VIP_STAMINA_PURCHASES) {
                limit = p->b_limit;
                gone = std::max(0, p->c_gone);
            }
        for (const auto& p : vip->e_nextPrivilege)
            if (p && valueOf(p->a_type) == VIP_STAMINA_PURCHASES) nextLimit = p->b_limit;
    }
    auto purse = purseOf(session);
    const int64_t diamonds = purse ? purse->d_diamond : 0;
    const int32_t stamina = purse ? valueOf(purse->a_power) : 0;
    int32_t result = Terms::RESULT_HAS_ENERGY, added = 0;
    // The order sets which reason is shown: the day's limit, then the price, then empty stamina.
    // With a limit of 3 used up and 5 at the next VIP level, added is 2 and charging is suggested;
    // with 3 at the next level too, added is 0 and it is not.
    if (gone >= limit) {
        added = std::max(0, nextLimit - limit);
        result = added > 0 ? Terms::RESULT_NO_TIME_CAN_CHARGE : Terms::RESULT_NO_TIME_NO_CHARGE;
    } else if (diamonds < valueOf(offer->d_Cost)) {
        result = Terms::RESULT_NO_DIAMOND;
    } else if (stamina <= 0) {
        // Empty stamina is no refusal: it only tells the client why buying makes sense, and
        // onStaminaBuy accepts it.
        result = Terms::RESULT_NO_ENERGY;
    }
    terms->a_ResultType = Int8(static_cast<int8_t>(result));
    terms->c_AddedTime = Int8(static_cast<int8_t>(std::min(added, 127)));
    // Without a configured amount the offer's own number stands.
    if (mData.staminaPerPurchase > 0) terms->b_ChargeNum = Int32(mData.staminaPerPurchase);
    return terms;
}

void GameServer::onStaminaTerms(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto terms = staminaTerms(session);
    if (!terms) return sendNoAnswer(session, STAMINA_TERMS);
    log(session.name() + ": stamina purchase terms " + std::to_string(valueOf(terms->a_ResultType)));
    send(session, frameOf(terms));
}

void GameServer::onStaminaBuy(Session& session) {
    using Terms = Socket::economyCmd::SCMD2502;
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // Worked out anew at the purchase, because diamonds or the day's count may have changed since
    // the terms were shown.
    auto terms = staminaTerms(session);
    auto purse = purseOf(session);
    if (!terms || !purse) return sendNoAnswer(session, STAMINA_BUY);
    const int32_t result = valueOf(terms->a_ResultType);
    if (result != Terms::RESULT_HAS_ENERGY && result != Terms::RESULT_NO_ENERGY) {
        // Refused: the terms say why, as they would have before the purchase.
        log(session.name() + ": stamina purchase refused, terms " + std::to_string(result));
        return send(session, frameOf(terms));
    }
    // The terms have already ruled out a price above the diamonds held, which would wrap this
    // unsigned field.
    purse->d_diamond -= static_cast<uint32_t>(valueOf(terms->d_Cost));
    // Stamina stops at the 16-bit limit: 32700 plus 100 gives 32767, while the full price is still
    // paid.
    purse->a_power = Int16(static_cast<int16_t>(std::min(32767, valueOf(purse->a_power) + valueOf(terms->b_ChargeNum))));
    // Saved with the account and set back to 0 by renewDay().
    ++mStaminaBought[session.account];
    log(session.name() + ": stamina bought for " + std::to_string(valueOf(terms->d_Cost)) + " diamonds, stamina " +
        std::to_string(valueOf(purse->a_power)));
    send(session, frameOf(purse));
    send(session, frameOf(std::make_shared<Socket::economyCmd::SCMD2503>()));
    countDaily(session, DailyAction::StaminaBought);
    // The VIP window's count of purchases left follows.
    if (auto standing = vipStateOf(session)) send(session, frameOf(standing));
}

// Does its work at most once per server day and account, so it can be called repeatedly.
void GameServer::renewDay(Session& session) {
    auto entry = mData.accounts.find(session.account);
    if (entry == mData.accounts.end() || !entry->second.role) return;
    const int64_t today = serverDayOf(mWallClock());
    // The first call for an account only notes the day and resets nothing. With day 100 noted,
    // calls on day 100 or 99 return and one on day 101 renews.
    auto [it, first] = mCounterDays.try_emplace(session.account, CounterDay{today, false});
    // A clock set back changes nothing.
    if (first || it->second.day >= today) return;
    // The new day is noted before the resets, so a further call on the same day returns above.
    it->second = {today, true};
    mStaminaBought[session.account] = 0;
    explorationOf(session).newDay();
    const auto* trial = firstReply<Socket::bosstest::SCMD2005>(answerOf(session, BOSS_TRIAL));
    // The boss trial's free tries come from the data's reply, or are 0 when it has none.
    bossTrialOf(session).newDay(trial ? valueOf(trial->c_freeTimes) : 0);
    guildOf(session).newDay();
    dailyOf(session).newDay();
    // The day's chests are the day's missions': claimable again.
    if (auto chests = chestsOf(session))
        for (auto& chest : chests->bagList)
            if (chest) chest->c_bagStatus = Socket::Int8(0);
    plunderRobsOf(session).newDay();
    // A renewed day counts as one login towards the achievements; the day first noted for an
    // account is not counted here.
    achievementsOf(session).count(Achievements::Goal::Logins);
    log(session.name() + ": a new day: the daily counters come back");
}

void GameServer::onCurrencies(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, CURRENCIES);
    // Started from the data, as the run has changed it since.
    log(session.name() + ": request " + std::to_string(CURRENCIES) + " answered from the " +
        (newRoleAnswer(session, CURRENCIES) ? "new role's data" : "data folder") + ", stamina " +
        std::to_string(valueOf(purse->a_power)));
    send(session, frameOf(purse));
}

// Returns the stamina taken, 0 when the walk is free, or -1 when it is refused. On -1 the error
// has already been sent, so the caller only has to stop.
int32_t GameServer::chargeRun(Session& session, const Socket::minorFightCmd::CCMD20000& walk) {
    const int32_t copy = valueOf(walk.cpoyId);
    auto cost = mData.runCosts.find(copy);
    // A dungeon without a listed cost is free, and so is any walk when the account has no purse.
    if (cost == mData.runCosts.end() || cost->second == 0) return 0;
    auto purse = purseOf(session);
    if (!purse) return 0;
    const int32_t held = valueOf(purse->a_power);
    // Holding exactly the cost is enough: 6 of 6 leaves 0, while 5 of 6 is refused with the purse
    // unchanged.
    if (held < cost->second) {
        log(session.name() + ": walk of dungeon " + std::to_string(copy) + " refused: stamina " +
            std::to_string(held) + " of " + std::to_string(cost->second));
        sendError(session, ERROR_NO_STAMINA, "体力不足，无法进入该副本。");
        return -1;
    }
    purse->a_power = Int16(held - cost->second);
    log(session.name() + ": walk of dungeon " + std::to_string(copy) + " took " + std::to_string(cost->second) +
        " stamina, " + std::to_string(held - cost->second) + " left");
    send(session, frameOf(purse));
    return cost->second;
}

}  // namespace server::game
