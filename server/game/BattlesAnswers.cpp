/*
 * Builds fights from the role's own heroes, plays their hand turns and shows the heroes of another
 * player. Battle and turn requests share the session's Fights object, created on first need, so a
 * turn works on what an earlier battle request of the same session set up. Where no fight can be
 * built or none runs, the handlers fall back to the data's frames. Each handler refuses a session
 * without an account before it reads any role's records.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersBattles() {
    handle(&GameServer::onBattleInfo);
    handle(&GameServer::onHandTurn);
    handleValue(PLAYER_HEROES, 4, &GameServer::onPlayerHeroes);
}

Fights& GameServer::fightsOf(Session& session) {
    // The fight state hangs on the session, not on the account. An account that is not in the list
    // gets the user id 0.
    if (!session.fights) {
        auto account = mData.accounts.find(session.account);
        const int32_t id = account == mData.accounts.end() ? 0 : account->second.userId;
        session.fights = std::make_unique<Fights>(id, roleName(session.account), mData.skillTurns);
    }
    return *session.fights;
}

std::vector<Fights::Hero> GameServer::attackersOf(const Session& session) {
    // A cave fight brings its own team, so neither the line-up nor the chosen fighters count in
    // it.
    if (session.caveFight) return caveOf(session).team(*statsOf(session));
    auto heroes = Fights::lineUp(*lineUpOf(session), *statsOf(session));
    // An empty set of fighters means that no choice limits the line-up. With the fighters 3 and 5,
    // a line-up of 3, 4 and 5 loses hero 4. If none of the chosen heroes stands in the line-up,
    // the result is empty, which the caller must handle.
    if (!session.fighters.empty())
        std::erase_if(heroes, [&](const Fights::Hero& hero) { return !session.fighters.count(hero.id); });
    return heroes;
}

void GameServer::onBattleInfo(Session& session, const Socket::minorFightCmd::CCMD2100& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto data = BattleRecords::choose(mData.battles, request);
    const auto heroes = attackersOf(session);
    // fightsOf is not reached on this path, so a fight set up earlier in the session stays as it
    // was.
    if (!data || heroes.empty()) {
        std::string note;
        for (const auto& frame : BattleRecords::answer(mData.battles, request, note)) send(session, frame);
        return log(session.name() + ": " + note);
    }
    auto record = fightsOf(session).battle(*data, request.b_id, heroes);
    // A battle of TYPE_TURN is logged without an outcome, since its turns are still to be played
    // by hand.
    log(session.name() + ": battle " + std::to_string(request.b_id) + " of kind " + std::to_string(valueOf(record->i_type)) +
        " with " + std::to_string(heroes.size()) + " heroes, " + std::to_string(record->c_actions.size()) + " actions" +
        (valueOf(record->i_type) == Socket::minorFightCmd::SCMD2100::TYPE_TURN ? "" : valueOf(record->e_isWin) ? ", won" : ", lost"));
    send(session, frameOf(record));
}

void GameServer::onPlayerHeroes(Session& session, int32_t roleId) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    using Viewed = Socket::yinglingCmd::SCMD1540;
    std::string owner;
    // An account without a role is passed over even when its userId equals the id asked for.
    for (const auto& [account, entry] : mData.accounts)
        if (entry.role && entry.userId == roleId) owner = account;
    const auto* frames = answerOf(session, PLAYER_HEROES);
    // The id is looked up in a fixed order: a role of this server, a player of the world, a player
    // card, and last the data's frames as they are.
    if (owner.empty()) {
        if (const WorldPlayer* player = mData.world.find(roleId)) {
            log(session.name() + ": heroes of player " + std::to_string(roleId) + " (" + player->name + ")");
            return send(session, frameOf(PlayerCards::lookUp(firstReply<Viewed>(frames), *player)));
        }
        // Not a role of this server: a player the data lists is seen with its own figures.
        const PlayerCard* card = mData.players.find(roleId);
        const auto* shape = firstReply<Viewed>(frames);
        // The card needs a data reply to be filled into; without one the card is left aside and
        // the plain frames are tried.
        if (card && shape) {
            log(session.name() + ": heroes of player " + std::to_string(roleId) + " (" + card->name + ") from the data");
            return send(session, frameOf(PlayerCards::lookUp(*shape, *card)));
        }
        log(session.name() + ": heroes of player " + std::to_string(roleId) + " from the data");
        if (!frames) return sendNoAnswer(session, PLAYER_HEROES);
        for (const auto& frame : *frames) send(session, frame.at(mWallClock()));
        return;
    }
    // The viewed role's own records, read as a request of its own would read them.
    Session viewed(*this, nullptr, 0);
    // The temporary session carries the owner's account, so lineUpOf and statsOf below give that
    // role's records and not those of the asking one. It ends with this call.
    viewed.closed = true;
    viewed.account = owner;
    auto reply = std::make_shared<Viewed>();
    // Both costs come from the data and not from the viewed role; without a data reply they keep
    // the message's defaults.
    if (const auto* data = firstReply<Viewed>(frames)) {
        reply->d_cost = data->d_cost;
        reply->e_tot_cost = data->e_tot_cost;
    }
    reply->a_mercList.clear();
    // Heroes and their figures are copied one by one, so the reply shares no objects with the
    // viewed role's state. Empty entries are dropped.
    for (const auto& hero : lineUpOf(viewed)->a_mercList)
        if (hero) reply->a_mercList.push_back(std::make_shared<Socket::yinglingCmd::SCMD1500Info>(*hero));
    reply->b_exList.clear();
    for (const auto& record : statsOf(viewed)->a_mercList)
        if (record) reply->b_exList.push_back(std::make_shared<Socket::yinglingCmd::SCMD1501Info>(*record));
    reply->c_point = CombatPower::of(*lineUpOf(viewed), *statsOf(viewed));
    reply->f_name = roleName(owner);
    log(session.name() + ": heroes of player " + std::to_string(roleId) + " (" + owner + "): " +
        std::to_string(reply->a_mercList.size()));
    send(session, frameOf(reply));
}

void GameServer::onHandTurn(Session& session, const Socket::minorFightCmd::CCMD2101& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    // The note is filled whether or not a turn was played, and both paths log it.
    if (auto record = fightsOf(session).turn(request, note)) {
        log(session.name() + ": " + note);
        return send(session, frameOf(record));
    }
    // No fight of this server runs: the data's turn, as before any was built.
    log(session.name() + ": " + note);
    const auto* frames = answerOf(session, request.CMD);
    if (!frames) return sendNoAnswer(session, request.CMD);
    for (const auto& frame : *frames) send(session, frame.at(mWallClock()));
}

}  // namespace server::game
