/*
 * Answers a session's tower requests. The on... handlers turn away a session without an account,
 * find the account's Tower through towerOf, and send what it returns or a refusal. The Tower
 * decides and changes its own state, while the purse is changed here, by payGrant or payPurse,
 * once the Tower has granted an action or paid an award. Fight results come in through
 * followTower, which picks the gem tower or the floors by the scene fought in.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersTowers() {
    awaitsNoReply({2016, 2017, 2302, 2803, 2805});
    handle(GEM_STATE, &GameServer::onGemState);
    handle(&GameServer::onGemChallenge);
    handle(GEM_RESET, &GameServer::onGemReset);
    handleValue(FLOOR_STATE, 1, &GameServer::onFloorState);
    handleValue(FLOOR_RESET, 1, &GameServer::onFloorReset);
    handle(AUTO_RUN, &GameServer::onAutoRun);
    handleValue(AUTO_START, 1, &GameServer::onAutoStart);
    handle(AUTO_TAKE, &GameServer::onAutoTake);
    storeModule("tower", mTowers, &GameServer::towerOf);
}

// Made at the account's first use, seeded from the data's replies as they stand at that moment;
// later calls return the same object, so progress is not read from the data again. The Tower keeps
// a reference to mData.towerTables, which must therefore outlive it.
Tower& GameServer::towerOf(const Session& session) {
    auto& tower = mTowers[session.account];
    if (!tower) {
        namespace hz = Socket::hzcopyCmd;
        const uint32_t now = mWallClock();
        auto gem = dataReplyAt<Socket::gemcopyCmd::SCMD2300>(answerOf(session, GEM_STATE), now);
        auto floor = dataReplyAt<hz::SCMD2800>(answerOf(session, FLOOR_STATE), now);
        auto points = dataReplyAt<hz::SCMD2801>(answerOf(session, FLOOR_STATE), now);
        tower = std::make_unique<Tower>(mData.towerTables, gem.get(), floor.get(), points.get());
    }
    return *tower;
}

// Sends nothing when there is no purse or nothing to pay, so a free reset causes no purse push.
// Each price is clamped to what is held, which keeps the subtraction from going below zero: a
// price of 50 against 30 held takes 30.
void GameServer::payGrant(Session& session, int64_t crystals, int64_t diamonds) {
    auto purse = purseOf(session);
    if (!purse || (crystals <= 0 && diamonds <= 0)) return;
    purse->c_crystal -= static_cast<uint32_t>(std::clamp<int64_t>(crystals, 0, purse->c_crystal));
    purse->d_diamond -= static_cast<uint32_t>(std::clamp<int64_t>(diamonds, 0, purse->d_diamond));
    send(session, frameOf(purse));
}

void GameServer::onGemState(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(towerOf(session).gemState()));
}

void GameServer::onGemChallenge(Session& session, const Socket::gemcopyCmd::CCMD2301& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::vector<int32_t> heroes;
    // Null entries are dropped, so the Tower sees just real hero ids.
    for (const auto& merc : request.a_mercs)
        if (merc) heroes.push_back(merc->a_mercId);
    std::set<int32_t> usable;
    // Cleared before attackersOf is asked, and so also when the challenge is then refused.
    session.fighters.clear();
    for (const auto& hero : attackersOf(session)) usable.insert(hero.id);
    const auto grant = towerOf(session).gemChallenge(heroes, usable);
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, grant.code, grant.refusal);
    auto scene = std::make_shared<Socket::gemcopyCmd::SCMD2301>();
    scene->a_mapId = grant.scene;
    send(session, frameOf(scene));
}

void GameServer::onGemReset(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto purse = purseOf(session);
    // A session without a purse counts as holding nothing, so it can be granted no more than a
    // free reset.
    const auto grant = towerOf(session).gemReset(purse ? purse->c_crystal : 0, purse ? purse->d_diamond : 0);
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, grant.code, grant.refusal);
    payGrant(session, grant.crystals, grant.diamonds);
}

void GameServer::onFloorState(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    for (const auto& frame : towerOf(session).floorState()) send(session, frame);
}

void GameServer::onFloorReset(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto purse = purseOf(session);
    auto& tower = towerOf(session);
    const auto grant = tower.floorReset(purse ? purse->c_crystal : 0, purse ? purse->d_diamond : 0);
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, grant.code, grant.refusal);
    payGrant(session, grant.crystals, grant.diamonds);
    for (const auto& frame : tower.floorState()) send(session, frame);
}

void GameServer::onAutoRun(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(towerOf(session).autoRun()));
}

void GameServer::onAutoStart(Session& session, int32_t start) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // Cancelling (2) is sent by nothing; a run ends when its award is taken.
    if (start != 1) return log(session.name() + ": automatic run request " + std::to_string(start) + " ignored");
    auto purse = purseOf(session);
    auto& tower = towerOf(session);
    // The Tower gets the diamonds held to judge the price but cannot take them; payGrant does that
    // after the grant.
    const auto grant = tower.autoStart(mWallClock(), purse ? purse->d_diamond : 0);
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, grant.code, grant.refusal);
    payGrant(session, 0, grant.diamonds);
    send(session, frameOf(tower.autoRun()));
}

void GameServer::onAutoTake(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto award = towerOf(session).autoTake(mWallClock());
    log(session.name() + ": " + award.note);
    // The gold is paid before the Tower's frames go out; an award without gold leaves the purse
    // alone.
    if (award.gold > 0) payPurse(session, {award.gold, 0, 0, 0});
    for (const auto& frame : award.frames) send(session, frame);
}

// The gem scene is tested first, and 0 is left out because gemScene returns 0 when no challenge
// waits. A gem result always settles the waiting challenge, as a loss unless it was both walked
// and won. A floor's result that was not walked is ignored, as is any other scene.
void GameServer::followTower(Session& session, int32_t copy, bool walked, bool won) {
    auto& tower = towerOf(session);
    std::string note;
    Tower::Frames frames;
    if (copy != 0 && copy == tower.gemScene()) {
        session.fighters.clear();
        frames = tower.gemResult(walked && won, note);
    } else if (tower.floorScene(copy) && walked) {
        frames = tower.floorResult(won, note);
    } else {
        return;
    }
    log(session.name() + ": " + note);
    for (const auto& frame : frames) send(session, frame);
}

}  // namespace server::game
