#pragma once
// One rank band of a diamond ranking activity ("diamond_rank_reward.xml").
#include <cstdint>
#include <string>

namespace Module::diamondRankReward::vo {

struct DiamondRankRewardVo {
    int32_t activityId = 0;
    int32_t type = 0;  // the activity again
    int32_t maxRank = 0;
    int32_t minRank = 0;
    int32_t libaoId = 0;  // item definition of the band's gift
    std::string desc;
};

}  // namespace Module::diamondRankReward::vo
