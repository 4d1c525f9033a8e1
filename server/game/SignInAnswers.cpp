/*
 * Serves the daily sign-in and the login cards of a role, and pays what they give into the
 * account. Each handler requires a role, fetches the account's state object, which is made on
 * first use, and passes it the current server day, so a new day takes effect with the first
 * request after it. The state objects decide what is won; the handlers grant it and send the
 * changes before the reply that confirms the claim or draw.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersSignIn() {
    handleValue(SIGN_IN_STATE, 1, &GameServer::onSignInState);
    handleValue(SIGN_IN_CLAIM, 1, &GameServer::onSignInClaim);
    handle(LOGIN_CARDS, &GameServer::onLoginCards);
    handle(LOGIN_CARD_DRAW, &GameServer::onLoginCardDraw);
    storeModule("signIn", mSignIns, &GameServer::signInOf);
    storeModule("loginCards", mLoginCards, &GameServer::loginCardsOf);
}

SignIn& GameServer::signInOf(const Session& session) {
    auto& signIn = mSignIns[session.account];
    if (!signIn) {
        // One clock reading serves both the data's record and the day it is dated to, so the two
        // cannot fall on different sides of midnight.
        const uint32_t now = mWallClock();
        auto start = recordAmong<Socket::dailyawardCmd::SCMD3900>(answerOf(session, SIGN_IN_STATE), now);
        // The data's state counts as that of the day the object is made, so the cycle first moves
        // on the server day after. The start may be null, which gives a fresh cycle.
        signIn = std::make_unique<SignIn>(start.get(), serverDayOf(now));
    }
    return *signIn;
}

// The value sent with the request is not used.
void GameServer::onSignInState(Session& session, int32_t) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    // Asking for the state is enough to reach a new day, since info moves the cycle on before it
    // fills the message.
    send(session, frameOf(signInOf(session).info(serverDayOf(mWallClock()), mData.signInTable)));
}

void GameServer::onSignInClaim(Session& session, int32_t day) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto claim = signInOf(session).claim(day, serverDayOf(mWallClock()), mData.signInTable);
    auto answer = std::make_shared<Socket::dailyawardCmd::SCMD3901>();
    // A refusal sends two messages, the error with its text and then the claim reply.
    if (!claim.refused.empty()) {
        log(session.name() + ": sign-in of day " + std::to_string(day) + " refused: " + claim.refused);
        sendError(session, SignIn::CODE_REFUSED, claim.refused);
        // Nothing claimed: the client draws the days as they are.
        answer->a_day = Int8(0);
        return send(session, frameOf(answer));
    }
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    bool currency = false;
    for (const auto& [item, count] : claim.goods) {
        // Remembers whether a currency was among the goods, for these change the purse as well as
        // or instead of the bag.
        currency |= item == GOLD_ITEM || item == CRYSTAL_ITEM || item == DIAMOND_ITEM;
        for (auto& record : grant(session, item, count)) bag->item_list.push_back(std::move(record));
    }
    log(session.name() + ": sign-in of day " + std::to_string(day) + " paid " + std::to_string(claim.goods.size()) +
        " goods");
    // Fetched after the grants so that it shows the amounts paid, and sent only if gold, crystals
    // or diamonds were among them.
    if (auto purse = purseOf(session); purse && currency) send(session, frameOf(purse));
    if (!bag->item_list.empty()) send(session, frameOf(bag));
    answer->a_day = Int8(static_cast<int8_t>(claim.day));
    send(session, frameOf(answer));
}

LoginCards& GameServer::loginCardsOf(const Session& session) {
    auto& cards = mLoginCards[session.account];
    if (!cards) {
        const uint32_t now = mWallClock();
        // A role made here starts afresh, not from the sample's cards.
        auto account = mData.accounts.find(session.account);
        const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
        // Without a start record the cards begin in their own initial state. Either way they are
        // dated to the current server day.
        auto start = madeHere ? nullptr
                              : recordAmong<Socket::continueLoginReward::SCMD3902>(answerOf(session, LOGIN_CARDS), now);
        cards = std::make_unique<LoginCards>(start.get(), serverDayOf(now));
    }
    return *cards;
}

void GameServer::onLoginCards(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    log(session.name() + ": login cards answered from the account's");
    send(session, frameOf(loginCardsOf(session).info(serverDayOf(mWallClock()), mData.loginCardTable)));
}

void GameServer::onLoginCardDraw(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    // Read once and used for both the draw and the state sent at the end, so a midnight passing in
    // between cannot move the cards on.
    const int64_t today = serverDayOf(mWallClock());
    auto& cards = loginCardsOf(session);
    const auto draw = cards.draw(today, uint32_t(account->second.userId), mData.loginCardTable);
    if (draw.code != 0) {
        log(session.name() + ": login card draw refused: " + draw.refused);
        return sendError(session, draw.code, draw.refused);
    }
    // An item card pays its count (at least one); a hero card its heroes, up to the roster's cap.
    if (draw.card.item > 0)
        grantAndShow(session, draw.card.item, std::max(draw.card.count, 1));
    else if (draw.card.hero > 0) {
        // Collects only the heroes new from this draw; the roster is sent separately as a whole.
        auto heroes = std::make_shared<Socket::yinglingCmd::SCMD1501>();
        heroes->a_mercList.clear();
        auto roster = lineUpOf(session);
        // Without a roster the loop does not run and no hero is made. A hero count of 0 or less on
        // the card still gives one.
        for (int32_t n = 0; roster && n < std::clamp(draw.card.heroes, 1, Bag::MAX_STACK); ++n) {
            // Checked before each hero, as a card may bring several: with a cap of 100 and a
            // roster already holding 100, none is made. A cap of 0 or less means no limit.
            if (mData.heroTables.rosterCap > 0 && roster->a_mercList.size() >= size_t(mData.heroTables.rosterCap)) {
                log(session.name() + ": hero " + std::to_string(draw.card.hero) + " drawn, the roster is full");
                break;
            }
            heroes->a_mercList.push_back(newHero(session, draw.card.hero));
        }
        // Nothing is shown when no hero was made, and the codex is told once per draw, not once
        // per hero.
        if (!heroes->a_mercList.empty()) {
            send(session, frameOf(heroes));
            send(session, frameOf(roster));
            for (const auto& frame : Codex::obtained({draw.card.hero})) send(session, frame);
        }
    }
    log(session.name() + ": login card " + std::to_string(draw.card.reward) + " drawn");
    // Sent whatever the card paid, even if a full roster kept its heroes out, because the draw
    // itself has been made.
    auto won = std::make_shared<Socket::continueLoginReward::SCMD3903>();
    won->a_rewardId = Int8(static_cast<int8_t>(draw.card.reward));
    send(session, frameOf(won));
    // Last, so that the client gets the cards as the draw left them.
    send(session, frameOf(cards.info(today, mData.loginCardTable)));
}

}  // namespace server::game
