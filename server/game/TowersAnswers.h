// The towers' answers: the gem tower, the floors, the automatic runs (Tower.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Tower.h"
namespace Socket::gemcopyCmd {
class CCMD2301;
}  // namespace Socket::gemcopyCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The towers' and the world boss's asks without a request class.
    static constexpr int32_t AUTO_RUN = 2015, AUTO_START = 2016, AUTO_TAKE = 2017, GEM_STATE = 2300, GEM_RESET = 2302,
                             FLOOR_STATE = 2800, FLOOR_RESET = 2803;

private:
    // The towers (Tower.h): the gem tower, the emblem tower's floor and reset, the automatic run.
    Tower& towerOf(const Session& session);
    // Takes a granted action's price from the purse and pushes it (2500).
    void payGrant(Session& session, int64_t crystals, int64_t diamonds);
    void onGemState(Session& session);
    void onGemChallenge(Session& session, const Socket::gemcopyCmd::CCMD2301& request);
    void onGemReset(Session& session);
    void onFloorState(Session& session, int32_t);
    void onFloorReset(Session& session, int32_t);
    void onAutoRun(Session& session);
    void onAutoStart(Session& session, int32_t start);
    void onAutoTake(Session& session);
    // A result of a tower's scene (2003).
    void followTower(Session& session, int32_t copy, bool walked, bool won);
    std::map<std::string, std::unique_ptr<Tower>> mTowers;
    void installAnswersTowers();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
