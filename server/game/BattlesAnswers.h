// The battles' answers: a fight's information, the hand turns and the heroes of another player.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
namespace Socket::minorFightCmd {
class CCMD2100;
class CCMD2101;
}  // namespace Socket::minorFightCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
    // The battles of the session's walk, built from the role's line-up (Fights.h).
    Fights& fightsOf(Session& session);
    std::vector<Fights::Hero> attackersOf(const Session& session);
    void onBattleInfo(Session& session, const Socket::minorFightCmd::CCMD2100& request);
    // Another player's heroes (1540, a role id): a role of this server shows its own, others the data's.
    void onPlayerHeroes(Session& session, int32_t roleId);
    void onHandTurn(Session& session, const Socket::minorFightCmd::CCMD2101& request);
    void installAnswersBattles();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
