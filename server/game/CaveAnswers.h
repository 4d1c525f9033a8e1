// The cave's answers: its state, an act on a cell, the toggle, reset, drop, price and revive (Cave.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Cave.h"
namespace Socket::caveCmd {
class CCMD5202;
}  // namespace Socket::caveCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    static constexpr int32_t CAVE_STATE = 5200;
    static constexpr int32_t CAVE_TOGGLE = 5203;
    static constexpr int32_t CAVE_RESET = 5204;
    static constexpr int32_t CAVE_DROP = 5205;
    static constexpr int32_t CAVE_PRICE = 5207;
    static constexpr int32_t CAVE_REVIVE = 5208;

private:
    Cave& caveOf(const Session& session);
    void answerCave(Session& session, const std::function<Cave::Frames(Cave&, std::string& note)>& act);
    // The role's cave for the run (Cave.h).
    void onCaveState(Session& session);
    void onCaveAct(Session& session, const Socket::caveCmd::CCMD5202& request);
    void onCaveToggle(Session& session);
    void onCaveReset(Session& session);
    void onCaveDrop(Session& session, int32_t event);
    void onCavePrice(Session& session);
    void onCaveRevive(Session& session);
    std::map<std::string, std::unique_ptr<Cave>> mCaves;
    void installAnswersCave();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
