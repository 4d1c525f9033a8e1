#pragma once
// One row of "level_reward.xml": a player level that carries a reward and the
// reward number shown for it.
#include <cstdint>
#include <string>

namespace Module::levelReward::vo {

struct LevelRewardVo {
    int32_t id = 0;
    int32_t level = 0;
    std::string rewardType;
    int32_t rewardNum = 0;
};

}  // namespace Module::levelReward::vo
