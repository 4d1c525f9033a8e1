// The attack bosses' answers: shown, list, count, cooldown, fight, result, clear (BossAttack.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/BossAttack.h"
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    static constexpr int32_t BOSS_CLEAR = 2203;

private:
    // The attack bosses (BossAttack.h): cool-down, list, appearance, fight, result, clearing.
    BossAttack& bossAttackOf(const Session& session);
    void onBossCooldown(Session& session, int32_t);
    void onBossList(Session& session, int32_t);
    void onBossCount(Session& session, int32_t);
    void onBossShown(Session& session, int32_t boss);
    void onBossFight(Session& session, int32_t boss);
    void onBossResult(Session& session, int32_t boss);
    void onBossClear(Session& session, int32_t);
    std::map<std::string, std::unique_ptr<BossAttack>> mBossAttacks;
    void installAnswersBossAttack();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
