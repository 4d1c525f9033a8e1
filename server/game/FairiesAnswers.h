// The fairies' answers: the draw position, a draw, a feeding.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/FairyDraws.h"
#include "server/game/FairyFeeding.h"
namespace Socket::fairyCmd {
class CCMD4501;
class CCMD4502;
}  // namespace Socket::fairyCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The fairy draw position, asked without a body.
    static constexpr int32_t FAIRY_POS = 4500;

private:
    // The role's fairy draws for the run (FairyDraws.h): the position (4500) and a draw (4501)
    // answered with the new purse, the drawn fairies in a 1200, the results and the new position.
    FairyDraws& fairyDrawsOf(const Session& session);
    void onFairyPos(Session& session);
    void onFairyDraw(Session& session, const Socket::fairyCmd::CCMD4501& request);
    // A fairy fed (FairyFeeding.h): the eaten fairies go (1202), the fed one is sent again (1200).
    void onFairyFeed(Session& session, const Socket::fairyCmd::CCMD4502& request);
    std::map<std::string, std::unique_ptr<FairyDraws>> mFairyDraws;
    void installAnswersFairies();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
