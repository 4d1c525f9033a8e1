/*
 * Registers and answers the hero hall's three requests. Each handler turns away a session without
 * an account, then works on the one hall kept per account, which is built from the data's answers
 * at its first use. A refresh also reads the purse and settles the price before its answer goes
 * out.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersHeroHall() {
    awaitsNoReply({4903});
    handle(Socket::ylhouse::SCMD4900::CMD, &GameServer::onHallState);
    handle(Socket::ylhouse::SCMD4901::CMD, &GameServer::onHallInfo);
    handle(&GameServer::onHallRefresh);
    storeModule("heroHall", mHeroHalls, &GameServer::heroHallOf);
}

HeroHall& GameServer::heroHallOf(const Session& session) {
    auto& hall = mHeroHalls[session.account];
    if (!hall) {
        // The clock is read once, so both answers are taken for the same moment. The two messages
        // are local to this block, while the hall keeps a reference to the tables in mData.
        const uint32_t now = mWallClock();
        auto state = dataReplyAt<Socket::ylhouse::SCMD4900>(answerOf(session, Socket::ylhouse::SCMD4900::CMD), now);
        auto info = dataReplyAt<Socket::ylhouse::SCMD4901>(answerOf(session, Socket::ylhouse::SCMD4901::CMD), now);
        hall = std::make_unique<HeroHall>(mData.heroHallTables, state.get(), info.get());
    }
    return *hall;
}

void GameServer::onHallState(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, heroHallOf(session).state());
}

void GameServer::onHallInfo(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, heroHallOf(session).info());
}

void GameServer::onHallRefresh(Session& session, const Socket::ylhouse::CCMD4902& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // A session without a purse offers 0 diamonds.
    auto purse = purseOf(session);
    const auto grant = heroHallOf(session).refresh(valueOf(request.a_type), purse ? purse->d_diamond : 0);
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, HeroHall::CODE_REFUSED, grant.refusal);
    payGrant(session, 0, grant.diamonds);
    send(session, grant.answer);
}

}  // namespace server::game
