// The world boss's answers: state, fight, result, score, ranking, cooldown, clear (WorldBoss.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/WorldBoss.h"
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    static constexpr int32_t WORLD_BOSS = 2401, WORLD_BOSS_FIGHT = 2402, WORLD_BOSS_RESULT = 2403,
                             WORLD_BOSS_SCORE = 2404, WORLD_BOSS_RANKING = 2405, WORLD_BOSS_COOLDOWN = 2406,
                             WORLD_BOSS_CLEAR = 2407;

private:
    // The world boss (WorldBoss.h): boss, fight, result, score, ranking, cool-down, clearing.
    WorldBoss& worldBossOf(const Session& session);
    // The role's row of the world boss ranking as its state shows it.
    WorldBoss::Self bossRowOf(const Session& role) const;
    void onWorldBoss(Session& session);
    void onWorldBossFight(Session& session, int32_t boss);
    void onWorldBossResult(Session& session, int32_t boss);
    void onWorldBossScore(Session& session, int32_t);
    void onWorldBossRanking(Session& session, int32_t);
    void onWorldBossCooldown(Session& session, int32_t);
    void onWorldBossClear(Session& session, int32_t);
    std::map<std::string, std::unique_ptr<WorldBoss>> mWorldBosses;
    void installAnswersWorldBoss();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
