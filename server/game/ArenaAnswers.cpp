/*
 * Answers the arena commands from one Arena per account, which is built on first use out of the
 * data's replies and then kept in mArenas. Standing, rivals, ranking and servers go through
 * arenaFor, which first refreshes the rows of this server's roles; records, cheers, challenges and
 * clearing use the arena as it stands. Cheers and challenges need a role, while the other requests
 * need only a logged-in account. A granted challenge notes its scene in the session, and
 * fightArena later settles a fight in the same arena.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersArena() {
    awaitsNoReply({5108});
    handle(&GameServer::onArenaStanding);
    handle(&GameServer::onArenaCheer);
    handle(&GameServer::onArenaRivals);
    handle(&GameServer::onArenaRanking);
    handle(&GameServer::onArenaServers);
    handle(&GameServer::onArenaRecords);
    handle(&GameServer::onArenaChallenge);
    handle(&GameServer::onArenaClear);
    storeModule("arena", mArenas, &GameServer::arenaOf);
}

// Builds the arena on the first call for an account and returns the kept one afterwards. `arena`
// is a reference to the map's slot, so assigning it stores the new object. The returned reference
// stays good when other accounts are added, because the map owns the Arena through a pointer.
Arena& GameServer::arenaOf(const Session& session) {
    auto& arena = mArenas[session.account];
    if (!arena) {
        const uint32_t now = mWallClock();
        auto account = mData.accounts.find(session.account);
        // An account that is not in the data gets the user id 0 and still receives an arena.
        const int32_t self = account == mData.accounts.end() ? 0 : account->second.userId;
        auto standing = dataReplyAt<Socket::arena::SCMD5100>(answerOf(session, Socket::arena::SCMD5100::CMD), now);
        auto ranking = dataReplyAt<Socket::arena::SCMD5102>(answerOf(session, Socket::arena::SCMD5102::CMD), now);
        auto records = dataReplyAt<Socket::arena::SCMD5104>(answerOf(session, Socket::arena::SCMD5104::CMD), now);
        // A role without a place stands in nobody's ranking and has fought nobody yet.
        const bool placed = standing && valueOf(standing->a_rank) > 0;
        // Records are passed on only with a place above 0: a standing with rank 0, or no standing
        // at all, gives nullptr even when the data hold records.
        arena = std::make_unique<Arena>(standing.get(), ranking.get(), placed ? records.get() : nullptr, self);
        // The ids of accounts that have a role; accounts without one are left out of what align is
        // told.
        std::set<int32_t> roles;
        for (const auto& [name, entry] : mData.accounts)
            if (entry.role) roles.insert(entry.userId);
        arena->align(mData.world, roles);
    }
    return *arena;
}

// An account without a role gives the default row. That check must stay first, because the level
// is read through the role pointer.
Arena::Self GameServer::arenaRowOf(Session& role) {
    Arena::Self row;
    auto account = mData.accounts.find(role.account);
    if (account == mData.accounts.end() || !account->second.role) return row;
    row.level = valueOf(account->second.role->c_level);
    row.name = roleName(role.account);
    row.power = CombatPower::of(*lineUpOf(role), *statsOf(role));
    return row;
}

// Refreshes the rows on every call, so that a level, name or power changed since the last request
// shows in the next answer. It returns the same Arena as arenaOf.
Arena& GameServer::arenaFor(Session& session) {
    auto& arena = arenaOf(session);
    forEachRole(session, [&](Session& role) {
        Arena::Self shown = arenaRowOf(role);
        // The asker is recognised by the address of its Session, not by account name, so a copy of
        // the session passed here would be treated as another role.
        if (&role != &session) return arena.showRole(mData.accounts.at(role.account).userId, shown);
        // Only the asker's own row names its guild: another role's is never shown.
        shown.server = session.serverId;
        shown.guild = guildOf(session).name();
        arena.setSelf(shown);
    });
    return arena;
}

void GameServer::onArenaStanding(Session& session, const Socket::arena::CCMD5100&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // One clock reading serves the data, the day number and the answer, so they cannot fall on
    // different sides of midnight.
    const uint32_t now = mWallClock();
    auto data = dataReplyAt<Socket::arena::SCMD5100>(answerOf(session, Socket::arena::SCMD5100::CMD), now);
    if (!data) return sendNoAnswer(session, Socket::arena::SCMD5100::CMD);
    send(session, frameOf(arenaFor(session).standing(data.get(), serverDayOf(now), now, &mData.arenaTerms)));
}

void GameServer::onArenaRivals(Session& session, const Socket::arena::CCMD5101&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(arenaFor(session).rivals()));
}

void GameServer::onArenaRanking(Session& session, const Socket::arena::CCMD5102&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(arenaFor(session).ranking()));
}

void GameServer::onArenaServers(Session& session, const Socket::arena::CCMD5103&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const uint32_t now = mWallClock();
    auto data = dataReplyAt<Socket::arena::SCMD5100>(answerOf(session, Socket::arena::SCMD5100::CMD), now);
    // Without a standing the group is empty and an answer is still sent, whereas onArenaStanding
    // reports that it has none.
    const auto group = data ? Arena::groupOf(*data) : std::vector<int32_t>{};
    send(session, frameOf(arenaFor(session).serverRanking(group, mData.arenaTerms)));
}

void GameServer::onArenaRecords(Session& session, const Socket::arena::CCMD5104&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // Uses arenaOf, as this answer is given without refreshing the rows of the roles.
    send(session, frameOf(arenaOf(session).records()));
}

// The arena judges the cheer first, and a refusal returns before any item is granted. On success
// the award items are paid and shown before the answer itself is sent.
void GameServer::onArenaCheer(Session& session, const Socket::arena::CCMD5106& request) {
    auto account = mData.accounts.find(session.account);
    // One check covers two cases: an empty account name is reported as not logged in, any other
    // account without a role as having none.
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    const uint32_t now = mWallClock();
    auto award = dataReplyAt<Socket::arena::SCMD5106>(answerOf(session, Socket::arena::SCMD5106::CMD), now);
    const auto cheer = arenaOf(session).cheer(valueOf(request.a_playerID), valueOf(request.b_serverID),
                                              serverDayOf(now), mData.arenaTerms, award.get());
    if (cheer.code != 0) {
        log(session.name() + ": arena cheer of player " + std::to_string(valueOf(request.a_playerID)) +
            " refused: " + cheer.refusal);
        return sendError(session, cheer.code, cheer.refusal);
    }
    for (const auto& item : cheer.answer->e_infoList)
        if (item) grantAndShow(session, valueOf(item->a_itemID), valueOf(item->b_nums));
    log(session.name() + ": arena cheer of player " + std::to_string(valueOf(request.a_playerID)) + ", " +
        std::to_string(valueOf(cheer.answer->d_has_support_nums)) + " given today");
    send(session, frameOf(cheer.answer));
}

// The scene is looked up before the arena is asked, so a request that cannot be answered costs no
// diamonds and leaves the arena untouched. The arena decides on the grant and its price; the purse
// is charged here.
void GameServer::onArenaChallenge(Session& session, const Socket::arena::CCMD5105& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    auto scene = dataReplyAt<Socket::arena::SCMD5105>(answerOf(session, Socket::arena::SCMD5105::CMD), mWallClock());
    if (!scene) return sendNoAnswer(session, Socket::arena::SCMD5105::CMD);
    auto purse = purseOf(session);
    const auto grant =
        arenaOf(session).challenge(valueOf(request.a_rank), valueOf(request.b_isUseDiamond) == 1, mWallClock(),
                                   purse ? int64_t(purse->d_diamond) : 0, mData.arenaTerms);
    log(session.name() + ": arena " + grant.note);
    if (!grant.granted) return sendError(session, grant.code, grant.refusal);
    // Diamonds leave the purse only after the grant, and the purse is sent ahead of the scene.
    // With 300 diamonds and a price of 50, the client is told 250. A free challenge sends no
    // purse.
    if (grant.price > 0 && purse) {
        purse->d_diamond -= static_cast<uint32_t>(grant.price);
        send(session, frameOf(purse));
    }
    session.arenaScene = valueOf(scene->a_sceneId);
    send(session, frameOf(scene));
}

void GameServer::onArenaClear(Session& session, const Socket::arena::CCMD5108&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& arena = arenaOf(session);
    const uint32_t now = mWallClock();
    const int64_t price = arena.clearPrice(now, mData.arenaTerms);
    auto purse = purseOf(session);
    // A price of 0 passes even without a purse. Above 0 the purse must exist and cover the price,
    // which is what allows the plain dereference below: at a price of 20, 15 diamonds are refused
    // and 20 leave 0.
    if (price > 0 && (!purse || purse->d_diamond < price)) {
        log(session.name() + ": arena cool-down clearing costs " + std::to_string(price) + " diamonds: refused");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足。");
    }
    if (price > 0) {
        purse->d_diamond -= static_cast<uint32_t>(price);
        send(session, frameOf(purse));
    }
    log(session.name() + ": arena cool-down cleared for " + std::to_string(price) + " diamonds");
    // The cool-down is cleared last, so a refused payment leaves it running.
    send(session, arena.clear(now));
}

// Plays the arena battle against the current rival, then lets the arena settle the outcome and
// sends the frames that follow from it, in the order settle gave them.
void GameServer::fightArena(Session& session, int32_t copy) {
    auto& arena = arenaOf(session);
    auto rival = arena.rivalBattle();
    const auto heroes = attackersOf(session);
    pushWalk(session, copy, "arena fight's", true);
    const int32_t battle = fightsOf(session).firstBattle();
    // This test comes after pushWalk, so the walk has been handled even when the fight ends here.
    // Nothing is settled or counted then; a first battle of 0 means there is none.
    if (!rival || heroes.empty() || battle == 0) return log(session.name() + ": arena fight without rival or heroes");
    auto record = fightsOf(session).battle(*rival, battle, heroes);
    const bool won = valueOf(record->e_isWin) == 1;
    const auto settled = arena.settle(won, mWallClock(), roleName(session.account));
    log(session.name() + ": " + settled.note);
    // The daily count goes up for a loss as well as for a win.
    countDaily(session, DailyAction::ArenaFight);
    for (const auto& frame : settled.pushes) send(session, frame);
}

}  // namespace server::game
