/*
 * Answers the attack boss requests by joining the data's replies with the role's own BossAttack
 * state. Each handler first refuses a session without an account, then works on the one BossAttack
 * object kept for that account. The rules for fights and cool-downs are decided in that object,
 * while the handlers move gold and diamonds and send the frames. A fight request and its result
 * request belong together: the result is refused unless a granted fight of that boss waits.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersBossAttack() {
    awaitsNoReply({2203});
    handleValue(Socket::bossAttackCmd::SCMD2201::CMD, 4, &GameServer::onBossShown);
    handleValue(Socket::bossAttackCmd::SCMD2202::CMD, 1, &GameServer::onBossCooldown);
    handleValue(BOSS_CLEAR, 1, &GameServer::onBossClear);
    handleValue(Socket::bossAttackCmd::SCMD2204::CMD, 4, &GameServer::onBossFight);
    handleValue(Socket::bossAttackCmd::SCMD2205::CMD, 4, &GameServer::onBossResult);
    handleValue(Socket::bossAttackCmd::SCMD2207::CMD, 1, &GameServer::onBossList);
    handleValue(Socket::bossAttackCmd::SCMD2206::CMD, 1, &GameServer::onBossCount);
    storeModule("bossAttack", mBossAttacks, &GameServer::bossAttackOf);
}

BossAttack& GameServer::bossAttackOf(const Session& session) {
    auto& bosses = mBossAttacks[session.account];
    // The data is read just once for an account, when its object is first needed; from then on the
    // role's own figures count. The map holds pointers, so a reference returned here stays good
    // when other accounts are added.
    if (!bosses) {
        namespace boss = Socket::bossAttackCmd;
        const uint32_t now = mWallClock();
        auto cooldown = dataReplyAt<boss::SCMD2202>(answerOf(session, boss::SCMD2202::CMD), now);
        auto list = dataReplyAt<boss::SCMD2207>(answerOf(session, boss::SCMD2207::CMD), now);
        bosses = std::make_unique<BossAttack>(cooldown.get(), list.get());
    }
    return *bosses;
}

void GameServer::onBossCooldown(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(bossAttackOf(session).cooldown()));
}

void GameServer::onBossList(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(bossAttackOf(session).bosses()));
}

void GameServer::onBossCount(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto count = std::make_shared<Socket::bossAttackCmd::SCMD2206>();
    // The count field holds 16 bits, so larger counts are sent as 32767.
    count->a_bossNum = Int16(static_cast<int16_t>(std::min(bossAttackOf(session).openCount(mWallClock()), 32767)));
    send(session, frameOf(count));
}

void GameServer::onBossShown(Session& session, int32_t boss) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    using Shown = Socket::bossAttackCmd::SCMD2201;
    auto data = dataReplyAt<Shown>(answerOf(session, Shown::CMD), mWallClock());
    if (!data) return sendNoAnswer(session, Shown::CMD);
    // The data's appearance goes out even when the request names another boss. The role's power
    // and time are then those of the data's boss, not of the one asked for.
    if (data->a_bossId != boss) log(session.name() + ": attack boss " + std::to_string(boss) + " shown as the data's");
    send(session, frameOf(bossAttackOf(session).shown(*data)));
}

void GameServer::onBossFight(Session& session, int32_t boss) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    using Scene = Socket::bossAttackCmd::SCMD2204;
    auto scene = dataReplyAt<Scene>(answerOf(session, Scene::CMD), mWallClock());
    // The scene is fetched before fight() is called. In the other order a missing scene would
    // leave the role with a running cool-down and no fight to play.
    if (!scene) return sendNoAnswer(session, Scene::CMD);
    auto& bosses = bossAttackOf(session);
    const auto grant = bosses.fight(boss, mWallClock());
    log(session.name() + ": " + grant.note);
    if (!grant.granted) return sendError(session, BossAttack::CODE_REFUSED, grant.refusal);
    // The scene is noted on the session once the fight is granted, so a refused request leaves the
    // earlier value in place.
    session.bossScene = valueOf(scene->a_sceneId);
    send(session, frameOf(bosses.cooldown()));
    send(session, frameOf(scene));
}

void GameServer::onBossResult(Session& session, int32_t boss) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    // The role's name is passed along because result() writes it into the boss as its beater when
    // the last share falls.
    const bool fought = bossAttackOf(session).result(boss, roleName(session.account), note);
    log(session.name() + ": " + note);
    if (!fought) return sendError(session, BossAttack::CODE_REFUSED, "没有这场战斗。");
    using Result = Socket::bossAttackCmd::SCMD2205;
    auto result = dataReplyAt<Result>(answerOf(session, Result::CMD), mWallClock());
    if (!result) return;
    // Without a purse or with no gold in the reply, nothing is paid and no purse is sent.
    if (auto purse = purseOf(session); purse && result->b_gold > 0) {
        // The sum is made in 64 bits and capped at the largest 32-bit value: 4294967000 held plus
        // 500 won gives 4294967295 and does not wrap round to a small amount.
        purse->b_gold = static_cast<uint32_t>(std::min<int64_t>(int64_t(purse->b_gold) + result->b_gold, UINT32_MAX));
        send(session, frameOf(purse));
    }
    send(session, frameOf(result));
}

void GameServer::onBossClear(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& bosses = bossAttackOf(session);
    // The price is 0 when no cool-down runs; the request then succeeds without touching the purse.
    const int64_t price = bosses.clearPrice(mWallClock());
    auto purse = purseOf(session);
    // This check must come before the payment. It makes sure that a purse exists and that the
    // unsigned diamonds do not go below zero when the price is taken off: 30 held against a price
    // of 50 is refused.
    if (price > 0 && (!purse || purse->d_diamond < price)) {
        log(session.name() + ": attack boss cool-down clearing costs " + std::to_string(price) + " diamonds: refused");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足。");
    }
    if (price > 0) {
        purse->d_diamond -= static_cast<uint32_t>(price);
        send(session, frameOf(purse));
    }
    bosses.clear();
    log(session.name() + ": attack boss cool-down cleared for " + std::to_string(price) + " diamonds");
    // The cleared cool-down is sent with end time 0, after the purse if something was paid.
    send(session, frameOf(bosses.cooldown()));
}

}  // namespace server::game
