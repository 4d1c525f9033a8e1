#pragma once
// One row of "treasure_lock_cost.xml": the extra diamonds of one wash with that
// many locked attributes.
#include <cstdint>

namespace Module::treasure::vo {

class TreasureLockCostCfg {
public:
    int32_t id = 0;  // the number of locks
    int32_t cost = 0;
};

}  // namespace Module::treasure::vo
