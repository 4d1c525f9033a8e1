#pragma once
// One row of "arena_rank_reward.xml": the item a rank range earns in the person
// (type 1) or server (type 2) ranking.
#include <cstdint>

namespace Module::arena::model {

struct ArenaRankRewardCfg {
    int32_t type = 0;
    int32_t rank_min_limit = 0;
    int32_t rank_max_limit = 0;
    int32_t reward_id = 0;
    int32_t reward_num = 0;

    bool inRange(int32_t rank) const { return rank_min_limit <= rank && rank <= rank_max_limit; }
};

}  // namespace Module::arena::model
