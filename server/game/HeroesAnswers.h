// The heroes' answers: the list, stats and power, line-up and captain, level, breakthrough, job, composing,
// delivery, swap, lock, decomposing, the codex.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Codex.h"
namespace Socket::yinglingCmd {
class CCMD1500;
class CCMD1501;
class CCMD1511;
class CCMD1515;
class CCMD1517;
class CCMD1520;
class CCMD1521;
class CCMD1522;
class CCMD1523;
class CCMD1535;
class CCMD1541;
class CCMD1548;
class CCMD1563;
class CCMD1564;
class SCMD1500;
class SCMD1501;
class SCMD1501Info;
}  // namespace Socket::yinglingCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    static constexpr int32_t PLAYER_HEROES = 1540;
    static constexpr int32_t CODEX_LIST = 3010;
    static constexpr int32_t ERROR_COMPOSE_REFUSED = 9953;  // no such recipe, or its materials short
    static constexpr int32_t ERROR_GROWTH_REFUSED = 9966;   // a transfer short of its items, not bought with diamonds
    static constexpr int32_t ERROR_DECOMPOSE_REFUSED = 9960;  // a hero that may not be decomposed

private:
    // The account's heroes for this run, first copied from the hero list answer
    // (the new role's, for a role created here).
    std::shared_ptr<Socket::yinglingCmd::SCMD1500> lineUpOf(const Session& session);
    // The account's heroes' stats for this run: the data's, or for a role created
    // here those of the heroes it starts with.
    std::shared_ptr<Socket::yinglingCmd::SCMD1501> statsOf(const Session& session);
    // The hero list answer and the stats asks come from the account's own heroes.
    void onHeroList(Session& session, const Socket::yinglingCmd::CCMD1500& request);
    void onHeroStats(Session& session, const Socket::yinglingCmd::CCMD1501& request);
    // The combat power (CombatPower.h) answers 1522, and follows every hero list or
    // stats change the client is told of once it has asked.
    void onCombatPower(Session& session, const Socket::yinglingCmd::CCMD1522& request);
    void followPower(Session& session);
    void tellPower(Session& session);
    void onLineUp(Session& session, const Socket::yinglingCmd::CCMD1515& request);
    void onCaptain(Session& session, const Socket::yinglingCmd::CCMD1521& request);
    void onChoosePreset(Session& session, const Socket::yinglingCmd::CCMD1563& request);
    void onLevelUp(Session& session, const Socket::yinglingCmd::CCMD1511& request);
    void onBreakthrough(Session& session, const Socket::yinglingCmd::CCMD1517& request);
    void onJobChange(Session& session, const Socket::yinglingCmd::CCMD1564& request);
    // A hero of the definition joins the account's roster and stats; its stats record.
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> newHero(Session& session, int32_t definition);
    void onCodexList(Session& session);
    void onCompose(Session& session, const Socket::yinglingCmd::CCMD1520& request);
    void onDeliver(Session& session, const Socket::yinglingCmd::CCMD1541& request);
    // The bag change of items taken: the emptied records (1202), then the stacks left smaller (1200).
    void sendTaken(Session& session, const Bag::Taken& taken);
    // The bonds window's swap and the details window's lock (HeroSwap.h).
    void onHeroSwap(Session& session, const Socket::yinglingCmd::CCMD1535& request);
    void onHeroLock(Session& session, const Socket::yinglingCmd::CCMD1548& request);
    void onHeroDecompose(Session& session, const Socket::yinglingCmd::CCMD1523& request);
    std::map<std::string, std::shared_ptr<Socket::yinglingCmd::SCMD1500>> mLineUps;
    std::map<std::string, std::shared_ptr<Socket::yinglingCmd::SCMD1501>> mStats;
    std::map<std::string, Codex> mCodex;  // per account, for the run
    void installAnswersHeroes();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
