// The activity answers: the activity chests and the daily missions.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Tasks.h"
namespace Socket::activeReward {
class CCMD601;
class CCMD602;
class CCMD603;
class SCMD602;
}  // namespace Socket::activeReward
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
    std::shared_ptr<Socket::activeReward::SCMD602> chestsOf(const Session& session);
    // The activity chests (602) are each role's for the run, first copied from the data's answer;
    // a claim (603) of a chest the day's mission points (601) reach marks it claimed and sends them again.
    void onActivityChests(Session& session, const Socket::activeReward::CCMD602& request);
    void onChestClaim(Session& session, const Socket::activeReward::CCMD603& request);
    DailyMissions& dailyOf(const Session& session);
    // One more completion of the day's missions of an action (a fight won, an arena
    // fight, ...): call it where the action succeeds; the next 601 shows it.
    void countDaily(Session& session, DailyAction action, int32_t times = 1);
    void onDailyMissions(Session& session, const Socket::activeReward::CCMD601& request);
    std::map<std::string, std::shared_ptr<Socket::activeReward::SCMD602>> mChests;
    std::map<std::string, std::unique_ptr<DailyMissions>> mDaily;
    void installAnswersActivity();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
