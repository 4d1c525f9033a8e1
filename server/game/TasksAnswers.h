// The tasks' and achievements' answers: the list, hand-ins, the achievements and their claims (Tasks.h,
// Achievements.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Achievements.h"
namespace Socket::taskCmd {
class CCMD1701;
class CCMD1703;
}  // namespace Socket::taskCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The achievements, asked without a body, and a claim (an Int8 achievement id).
    static constexpr int32_t ACHIEVEMENTS = 2900, ACHIEVEMENT_CLAIM = 2902;

private:
    Tasks& tasksOf(const Session& session);
    // The main-line tasks (`Tasks`): the list (1703) is the role's, first the data's; a hand-in
    // (1701) of a complete task pays its row into the purse and accepts the next; else 9002 9923.
    void onTaskList(Session& session, const Socket::taskCmd::CCMD1703& request);
    void onTaskHandIn(Session& session, const Socket::taskCmd::CCMD1701& request);
    // One more of a main-line task's target (Tasks::count), its progress pushed as 1705.
    void countTask(Session& session, int32_t targetType, int32_t targetId = 0);
    Achievements& achievementsOf(const Session& session);
    Achievements::Facts factsOf(const Session& session);
    // After each request: the achievements whose record changed since the client was told, pushed as 2901.
    void followAchievements(Session& session);
    // The achievements (2900) and a claim (2902, an Int8 id) from the role's state (`Achievements`).
    void onAchievements(Session& session);
    void onAchievementClaim(Session& session, int32_t id);
    std::map<std::string, std::unique_ptr<Tasks>> mTasks;
    std::map<std::string, std::unique_ptr<Achievements>> mAchievements;
    void installAnswersTasks();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
