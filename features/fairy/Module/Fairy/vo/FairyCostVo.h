#pragma once
// One row of "fairy_cost.xml": what one draw costs at a draw position.
#include <cstdint>

namespace Module::Fairy::vo {

class FairyCostVo {
public:
    // The draw position.
    int32_t id = 0;
    int32_t gold = 0;
    int32_t diamond = 0;
};

}  // namespace Module::Fairy::vo
