// The hero hall's answers: its state, information and refresh (HeroHall.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
namespace Socket::ylhouse {
class CCMD4902;
}  // namespace Socket::ylhouse
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
    // The hero hall (HeroHall.h): its counters (4900), enemies (4901) and a paid
    // refresh (4902), each answered from the role's hall.
    HeroHall& heroHallOf(const Session& session);
    void onHallState(Session& session);
    void onHallInfo(Session& session);
    void onHallRefresh(Session& session, const Socket::ylhouse::CCMD4902& request);
    std::map<std::string, std::unique_ptr<HeroHall>> mHeroHalls;
    void installAnswersHeroHall();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
