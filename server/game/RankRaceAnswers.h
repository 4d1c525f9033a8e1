// The ranking race's answers: a tab, the count, a claim (RankRace.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/RankRace.h"
namespace Socket::chongbangCmd {
class CCMD4600;
class CCMD4602;
}  // namespace Socket::chongbangCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    static constexpr int32_t RACE_TAB = 4600, RACE_COUNT = 4601, RACE_TABLE = 4603;

private:
    // The role's ranking race for the run (RankRace.h); null (answered 9002) before the login.
    RankRace* rankRaceOf(Session& session);
    void onRaceTab(Session& session, const Socket::chongbangCmd::CCMD4600& request);
    void onRaceCount(Session& session);
    void onRaceClaim(Session& session, const Socket::chongbangCmd::CCMD4602& request);
    std::map<std::string, std::unique_ptr<RankRace>> mRankRaces;
    void installAnswersRankRace();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
