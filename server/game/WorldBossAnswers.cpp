/*
 * Answers the seven world boss requests by joining the served data with one WorldBoss per account.
 * Each handler checks the login or the role, gets the account's WorldBoss through worldBossOf,
 * lets it decide and sends the outcome as a frame. Money moves here and not in WorldBoss: a result
 * pays gold in, a clearing takes diamonds out. A result counts only after a granted fight, which
 * WorldBoss remembers between the two requests.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersWorldBoss() {
    awaitsNoReply({2407});
    handle(WORLD_BOSS, &GameServer::onWorldBoss);
    handleValue(WORLD_BOSS_FIGHT, 4, &GameServer::onWorldBossFight);
    handleValue(WORLD_BOSS_RESULT, 4, &GameServer::onWorldBossResult);
    // The value these four requests carry is ignored by their handlers; fight and result above
    // take theirs as the boss id.
    handleValue(WORLD_BOSS_SCORE, 1, &GameServer::onWorldBossScore);
    handleValue(WORLD_BOSS_RANKING, 1, &GameServer::onWorldBossRanking);
    handleValue(WORLD_BOSS_COOLDOWN, 1, &GameServer::onWorldBossCooldown);
    handleValue(WORLD_BOSS_CLEAR, 1, &GameServer::onWorldBossClear);
    storeModule("worldBoss", mWorldBosses, &GameServer::worldBossOf);
}

WorldBoss& GameServer::worldBossOf(const Session& session) {
    auto& boss = mWorldBosses[session.account];
    // The index above leaves a null slot for a new account, so the data is read only on its first
    // use. Later calls return the same object, with whatever it has gone through since.
    if (!boss) {
        namespace air = Socket::airbossCmd;
        const uint32_t now = mWallClock();
        auto account = mData.accounts.find(session.account);
        // False for an account missing from the data as well as for one made here. Both still get
        // the data's boss and ranking, but neither its score nor its cool-down.
        const bool listed = account != mData.accounts.end() && !account->second.createdHere;
        const int32_t self = account == mData.accounts.end() ? 0 : account->second.userId;
        auto data = dataReplyAt<air::SCMD2401>(answerOf(session, WORLD_BOSS), now);
        auto score = dataReplyAt<air::SCMD2404>(answerOf(session, WORLD_BOSS_SCORE), now);
        auto ranking = dataReplyAt<air::SCMD2405>(answerOf(session, WORLD_BOSS_RANKING), now);
        auto cooldown = dataReplyAt<air::SCMD2406>(answerOf(session, WORLD_BOSS_COOLDOWN), now);
        // A role made here has fought nothing yet.
        boss = std::make_unique<WorldBoss>(data.get(), listed ? score.get() : nullptr, ranking.get(),
                                           listed ? cooldown.get() : nullptr, self, &mData.world);
    }
    return *boss;
}

// Without a role the row comes back with account 0, which onWorldBossRanking takes as the sign to
// skip it.
WorldBoss::Self GameServer::bossRowOf(const Session& role) const {
    auto account = mData.accounts.find(role.account);
    if (account == mData.accounts.end() || !account->second.role) return {};
    return {account->second.userId, roleName(role.account), headIcon(role.account),
            valueOf(account->second.role->c_level)};
}

void GameServer::onWorldBoss(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto data = dataReplyAt<Socket::airbossCmd::SCMD2401>(answerOf(session, WORLD_BOSS), mWallClock());
    if (!data) return sendNoAnswer(session, WORLD_BOSS);
    send(session, frameOf(worldBossOf(session).boss(*data)));
}

void GameServer::onWorldBossFight(Session& session, int32_t boss) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    using Scene = Socket::airbossCmd::SCMD2402;
    // Looked up before fight() is asked, since a granted fight starts the cool-down: without a
    // scene to play, the role would pay that wait for nothing.
    auto scene = dataReplyAt<Scene>(answerOf(session, WORLD_BOSS_FIGHT), mWallClock());
    if (!scene) return sendNoAnswer(session, WORLD_BOSS_FIGHT);
    const auto grant = worldBossOf(session).fight(boss, mWallClock());
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, WorldBoss::CODE_REFUSED, grant.refusal);
    session.worldBossScene = scene->a_copyId;
    send(session, frameOf(worldBossOf(session).cooldown()));
    send(session, frameOf(scene));
}

void GameServer::onWorldBossResult(Session& session, int32_t boss) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    // The heroes strike the boss for ten times their attack.
    int64_t damage = 0;
    // Widened before the multiplication, as an attack of 300000000 times 10 no longer fits 32
    // bits. Attacks of 120, 80 and -5 give 1200 + 800 + 0 = 2000.
    for (const auto& hero : attackersOf(session)) damage += int64_t(std::max(0, hero.attack)) * 10;
    const auto result = worldBossOf(session).result(boss, damage, bossRowOf(session));
    log(session.name() + ": " + result.note);
    // Past this check a fight was waiting for this boss, so `earned` may be read and its gold
    // paid; a refused result pays nothing.
    if (!result.fought) return sendError(session, WorldBoss::CODE_REFUSED, "没有这场战斗。");
    payPurse(session, {result.earned->b_gold, 0, 0, 0});
    send(session, frameOf(result.earned));
}

void GameServer::onWorldBossScore(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // May be null, and is handed on so: the score is still sent from the role's own state.
    auto data = dataReplyAt<Socket::airbossCmd::SCMD2404>(answerOf(session, WORLD_BOSS_SCORE), mWallClock());
    send(session, frameOf(worldBossOf(session).score(data.get(), mData.worldBossAwards)));
}

void GameServer::onWorldBossRanking(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // Each account holds its own copy of the ranking, so the changes of other roles are brought
    // into this one at each request, before it is sent.
    auto& boss = worldBossOf(session);
    // Every role of this server shows as its state does.
    forEachRole(session, [&](Session& role) {
        if (const auto row = bossRowOf(role); row.account != 0) boss.showRole(row);
    });
    send(session, frameOf(boss.ranking()));
}

void GameServer::onWorldBossCooldown(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(worldBossOf(session).cooldown()));
}

void GameServer::onWorldBossClear(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& boss = worldBossOf(session);
    const uint32_t now = mWallClock();
    // The price is 0 outside the cool-down, and then even a role without a purse passes the check
    // below. At a price of 50, 49 diamonds are refused and 50 are enough.
    const int64_t price = boss.clearPrice(now, mData.worldBossClearPrice);
    auto purse = purseOf(session);
    if (price > 0 && (!purse || purse->d_diamond < price)) {
        log(session.name() + ": world boss cool-down clearing costs " + std::to_string(price) + " diamonds: refused");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足。");
    }
    payGrant(session, 0, price);
    boss.clear();
    log(session.name() + ": world boss cool-down cleared for " + std::to_string(price) + " diamonds");
    send(session, frameOf(boss.cooldown()));
}

}  // namespace server::game
