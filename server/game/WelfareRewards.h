#pragma once
// The welfare rewards of one role on the local game server: the goal rewards
// (4004, 4005) and the reward list (4000, 4001), first the data's. A goal of the
// served "welfare.xml" (id 200 and above) may be claimed once the role's level
// reaches it, once; a reward of the served "welfare_jl.xml" once its state is
// "to take" (1). A claim pays the row's goods and marks it taken (2); any other
// claim is refused and changes nothing.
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
};

class WelfareRewards {
public:
    static constexpr int32_t WAITING = 0, TO_TAKE = 1, TAKEN = 2;
    static constexpr int32_t CODE_REFUSED = 9941;
    static constexpr const char* TEXT_TAKEN = "该奖励已领取。";
    static constexpr const char* TEXT_NOT_YET = "尚未达到领取条件。";

    // Starts from the data's goal states (taken ones stay taken) and rewards.
    WelfareRewards(const Socket::welfareCmd::SCMD4004* goals, const Socket::welfareCmd::SCMD4000* rewards);

    // The goals' states for a role of `level`.
    std::shared_ptr<Socket::welfareCmd::SCMD4004> goals(int32_t level, const WelfareRewardTables& tables) const;
    std::shared_ptr<Socket::welfareCmd::SCMD4000> rewards() const;

    struct Claim {
        std::string refused;  // empty when paid
        WelfareRewardTables::Goods goods;
        std::shared_ptr<Socket::welfareCmd::WelfareInfo> reward;  // the reward's new record (4001)
    };
    Claim claimGoal(int32_t id, int32_t level, const WelfareRewardTables& tables);
    Claim claimReward(int32_t id, const WelfareRewardTables& tables);

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    struct Reward {
        int32_t id = 0, progress = 0, state = 0;
        bool fixed = false;
    };
    std::set<int32_t> mGoalsTaken;
    std::vector<Reward> mRewards;
};

}  // namespace server::game
