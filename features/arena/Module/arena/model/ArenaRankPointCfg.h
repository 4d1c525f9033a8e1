#pragma once
// One row of "arena_rank_point.xml": the ranking points a rank range shows.
#include <cstdint>

namespace Module::arena::model {

struct ArenaRankPointCfg {
    int32_t rank_min_limit = 0;
    int32_t rank_max_limit = 0;
    int32_t point = 0;

    bool inRange(int32_t rank) const { return rank_min_limit <= rank && rank <= rank_max_limit; }
};

}  // namespace Module::arena::model
