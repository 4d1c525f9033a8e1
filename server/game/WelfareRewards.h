#pragma once
// The welfare rewards of one role on the local game server: the goal rewards
// (4004, 4005) and the reward list (4000, 4001), first the data's. A goal of the
// served "welfare.xml" (id 200 and above) may be claimed once the role's level
// reaches it, once; a reward of the served "welfare_jl.xml" once its state is
// "to take" (1). A claim pays the row's goods and marks it taken (2); any other
// claim is refused and changes nothing. Codes (4011) of the answer files'
// "welfareCodes" lists pay their awards once a role; the stamina meal (4012,
// 4013) of the served "tili_take.xml", the row of the role's VIP level, is
// served in the meal hours of the server's local time, once each meal.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Socket::welfareCmd {
class SCMD4000;
class SCMD4004;
class SCMD4011;
class SCMD4012;
class SCMD4211;
class WelfareInfo;
}  // namespace Socket::welfareCmd

namespace server::game {

class StateReader;
class StateWriter;

struct WelfareRewardTables {
    static constexpr const char* GOAL_TABLE = "res/Assets/Config/LoadJIT/welfare.xml";
    static constexpr const char* REWARD_TABLE = "res/Assets/Config/LoadJIT/welfare_jl.xml";
    static constexpr int32_t FIRST_GOAL = 200;
    static constexpr int32_t GOLD_ITEM = 530, CRYSTAL_ITEM = 531, DIAMOND_ITEM = 532;
    // Throws std::runtime_error naming a table that is not XML; a missing table gives nothing.
    static WelfareRewardTables load(const std::string& dataFolder);
    struct Goods {
        std::vector<std::pair<int32_t, int32_t>> items;  // item (gold, crystals and diamonds as theirs), count
        int32_t wood = 0;
    };
    struct Goal {
        int32_t level = 0;
        Goods goods;
    };
    std::map<int32_t, Goal> goals;                         // by goal id
    std::map<std::pair<int32_t, int32_t>, Goods> rewards;  // by reward id and progress
    // The online minutes a reward step waits for (the table's server-side `minutes`);
    // a reward with the next progress in the table moves on to it once paid.
    std::map<std::pair<int32_t, int32_t>, int32_t> minutes;
    static constexpr const char* MEAL_TABLE = "res/Assets/Config/LoadJIT/tili_take.xml";
    std::map<int32_t, int32_t> meals;  // stamina by VIP level
    struct Code {
        int32_t kind = 0;
        std::vector<std::pair<int32_t, int32_t>> items;  // item, count
    };
    static constexpr const char* CODES = "welfareCodes";
    static constexpr size_t MAX_CODE_BYTES = 64;
    std::map<std::string, Code> codes;
};

class WelfareRewards {
public:
    static constexpr int32_t WAITING = 0, TO_TAKE = 1, TAKEN = 2;
    static constexpr int32_t CODE_REFUSED = 9941;
    static constexpr const char* TEXT_TAKEN = "该奖励已领取。";
    static constexpr const char* TEXT_NOT_YET = "尚未达到领取条件。";
    static constexpr const char* TEXT_ONLINE_NOT_YET = "在线时间还不够，请稍后再来领取。";
    static constexpr const char* TEXT_NO_CODE = "兑换码无效。";
    static constexpr const char* TEXT_CODE_USED = "该兑换码已使用过。";
    static constexpr const char* TEXT_MEAL_TAKEN = "这顿美食已经吃过了。";
    static constexpr const char* TEXT_MEAL_CLOSED = "现在不是开饭时间，请在12:00-14:00或18:00-20:00前来。";
    // The meals' hours of the local day, from the first to before the second; the
    // schedule's activity of the meal (the welfare notice that names these hours).
    static constexpr std::array<std::pair<int32_t, int32_t>, 2> MEAL_HOURS{{{12, 14}, {18, 20}}};
    static constexpr int32_t MEAL_ACTIVITY = 12;
    static constexpr size_t MAX_CODES_KEPT = 100;

    // Starts from the data's goal states (taken ones stay taken) and rewards.
    WelfareRewards(const Socket::welfareCmd::SCMD4004* goals, const Socket::welfareCmd::SCMD4000* rewards);

    // The goals' states for a role of `level`.
    std::shared_ptr<Socket::welfareCmd::SCMD4004> goals(int32_t level, const WelfareRewardTables& tables) const;
    // The rewards as of `online` seconds in the game: a step waiting for its
    // minutes is to take once they have passed.
    std::shared_ptr<Socket::welfareCmd::SCMD4000> rewards(const WelfareRewardTables& tables, int64_t online) const;

    struct Claim {
        std::string refused;  // empty when paid
        WelfareRewardTables::Goods goods;
        std::shared_ptr<Socket::welfareCmd::WelfareInfo> reward;  // the reward's new record (4001)
    };
    Claim claimGoal(int32_t id, int32_t level, const WelfareRewardTables& tables);
    Claim claimReward(int32_t id, const WelfareRewardTables& tables, int64_t online);

    // A code of `kind`: its awards (4011) once, or refused.
    struct Redeemed {
        std::string refused;
        std::shared_ptr<Socket::welfareCmd::SCMD4011> awards;
    };
    Redeemed redeem(int32_t kind, const std::string& code, const WelfareRewardTables& tables);
    // The meal served at `local` (seconds of the server's local time), one number
    // per meal of every day; -1 between meals.
    static int64_t mealAt(int64_t local);
    // The meal's state (4012) at `local`, and the meal taken (its stamina; 0 with
    // `refused` set).
    std::shared_ptr<Socket::welfareCmd::SCMD4012> meal(int64_t local) const;
    int32_t takeMeal(int64_t local, int32_t vipLevel, const WelfareRewardTables& tables, std::string& refused);
    // Puts the meals of the local day of `now` (UTC seconds; `local` the same
    // instant in local time) into the schedule in place of any it lists.
    static void scheduleMeals(int64_t now, int64_t local, Socket::welfareCmd::SCMD4211& schedule);

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    struct Reward {
        int32_t id = 0, progress = 0, state = 0;
        bool fixed = false;
    };
    int32_t stateOf(const Reward& reward, const WelfareRewardTables& tables, int64_t online) const;

    std::set<int32_t> mGoalsTaken;
    std::vector<Reward> mRewards;
    std::set<std::string> mCodesUsed;
    int64_t mMealTaken = -1;  // the last meal taken (mealAt)
};

}  // namespace server::game
