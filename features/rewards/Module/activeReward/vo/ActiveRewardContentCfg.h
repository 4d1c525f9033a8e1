#pragma once
// One daily mission: its row of "active_Reward.xml" and the server's progress
// (0 until the mission's first report).
#include <cstdint>
#include <string>

namespace Module::activeReward::vo {

struct ActiveRewardContentCfg {
    // The rate-the-game mission's link.
    static constexpr int32_t LINK_RATE = 179;

    int32_t id = 0;
    std::string contenStr;
    int32_t type = 0;
    int32_t activePoints = 0;
    int32_t allActivePoints = 0;
    int32_t missionTimes = 0;
    int32_t link = 0;
    std::string description;
    int32_t sortKey = 0;
    int32_t hashFinishTimes = 0;
    // 0 while hashFinishTimes < missionTimes, else 1.
    int32_t status = 0;
};

}  // namespace Module::activeReward::vo
