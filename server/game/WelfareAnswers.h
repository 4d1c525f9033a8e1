// The welfare answers: rewards and goals, codes, the stamina meal, the schedule (WelfareRewards.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/WelfareRewards.h"
namespace Socket::welfareCmd {
class CCMD4011;
}  // namespace Socket::welfareCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The welfare rewards: the reward list and a claim (an Int16 id), the goals and a goal's claim (an Int16 id).
    static constexpr int32_t WELFARE_REWARDS = 4000, WELFARE_REWARD_CLAIM = 4001, WELFARE_GOALS = 4004,
                             WELFARE_GOAL_CLAIM = 4005, WELFARE_MEAL = 4012, WELFARE_MEAL_TAKE = 4013,
                             SCHEDULE = 4211;

private:
    // The role's welfare rewards (WelfareRewards.h): the lists, and claims paid into the purse and the bag.
    WelfareRewards& welfareRewardsOf(const Session& session);
    // Pays welfare goods into the purse and the bag, each change told once.
    void payWelfare(Session& session, const WelfareRewardTables::Goods& goods);
    void onWelfareRewards(Session& session);
    void onWelfareRewardClaim(Session& session, int32_t id);
    void onWelfareGoals(Session& session, int32_t);
    void onWelfareGoalClaim(Session& session, int32_t id);
    // A code (4011) redeemed once, and the day's stamina meal (4012, 4013).
    void onWelfareCode(Session& session, const Socket::welfareCmd::CCMD4011& request);
    void onWelfareMeal(Session& session);
    void onWelfareMealTake(Session& session);
    void onSchedule(Session& session);
    std::map<std::string, std::unique_ptr<WelfareRewards>> mWelfareRewards;
    void installAnswersWelfare();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
