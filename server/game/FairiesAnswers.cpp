/*
 * Answers the requests for drawing and feeding fairies and for the draw position. Draws go through
 * the account's FairyDraws, which is built on first use and holds the position between requests;
 * feeding works on the bag through a temporary FairyFeeding. A refusal is logged and sent with the
 * code the rule gave, before the purse is touched or an item sent.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersFairies() {
    awaitsNoReply({4502});
    handle(&GameServer::onFairyFeed);
    // onFairyPos takes no request message, so its command is named here.
    handle(FAIRY_POS, &GameServer::onFairyPos);
    handle(&GameServer::onFairyDraw);
    storeModule("fairyDraws", mFairyDraws, &GameServer::fairyDrawsOf);
}

FairyDraws& GameServer::fairyDrawsOf(const Session& session) {
    auto& draws = mFairyDraws[session.account];
    if (!draws) {
        const auto found = mData.answers.find(Socket::fairyCmd::SCMD4501::CMD);
        // Either source may be missing from the data: without recorded 4501 answers a null pointer
        // is passed. The object is built once per account, so its position carries on from draw to
        // draw.
        draws = std::make_unique<FairyDraws>(found == mData.answers.end() ? nullptr : &found->second,
                                             firstReply<Socket::fairyCmd::SCMD4500>(answerOf(session, FAIRY_POS)),
                                             mData.fairyCosts);
    }
    return *draws;
}

void GameServer::onFairyPos(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& draws = fairyDrawsOf(session);
    log(session.name() + ": fairy draw position " + std::to_string(draws.position()));
    send(session, frameOf(draws.positionAnswer()));
}

void GameServer::onFairyDraw(Session& session, const Socket::fairyCmd::CCMD4501& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, request.CMD);
    auto& draws = fairyDrawsOf(session);
    const int32_t mode = valueOf(request.a_type), times = valueOf(request.b_times);
    // Both balances go in, since the mode and number of draws decide the price; mWorldIds is
    // passed along for the drawn items.
    auto draw = draws.draw(mode, times, purse->b_gold, purse->d_diamond, mWorldIds);
    if (!draw.refused.empty()) {
        log(session.name() + ": fairy draw of " + std::to_string(times) + " in mode " + std::to_string(mode) +
            " refused: " + draw.refused);
        return sendError(session, draw.code, draw.refused);
    }
    // Unsigned subtraction: a cost above either balance would wrap, so this relies on draw()
    // having refused it.
    purse->b_gold -= static_cast<uint32_t>(draw.gold);
    purse->d_diamond -= static_cast<uint32_t>(draw.diamonds);
    log(session.name() + ": " + std::to_string(times) + " fairies drawn for " + std::to_string(draw.gold) +
        " gold and " + std::to_string(draw.diamonds) + " diamonds, now at position " +
        std::to_string(draws.position()));
    send(session, frameOf(purse));
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list = draw.items;
    send(session, frameOf(bag));
    send(session, frameOf(draw.results));
    // Read after the draw, so the client gets the position the next draw starts from.
    send(session, frameOf(draws.positionAnswer()));
}

void GameServer::onFairyFeed(Session& session, const Socket::fairyCmd::CCMD4502& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // Works from the bag's current answer, with a_id as the fairy to feed and b_list as those to
    // be eaten.
    auto change = FairyFeeding(mData.fairyTables).feed(*bagOf(session).answer(), request.a_id, request.b_list);
    if (!change.refused.empty()) {
        log(session.name() + ": fairy " + std::to_string(request.a_id) + " not fed: " + change.refused);
        return sendError(session, change.code, change.refused);
    }
    log(session.name() + ": fairy " + std::to_string(request.a_id) + " fed " + std::to_string(change.eaten.size()) +
        ", now level " + std::to_string(change.fed->g_strong ? change.fed->g_strong->value : 0));
    // The eaten fairies are reported gone first, then the fed one is sent with its new level.
    auto removed = std::make_shared<Socket::itemCmd::SCMD1202>();
    removed->item_list = change.eaten;
    send(session, frameOf(removed));
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    bag->item_list.push_back(change.fed);
    send(session, frameOf(bag));
}

}  // namespace server::game
