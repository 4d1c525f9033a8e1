#pragma once
// One row of "treasure_lock_attri.xml": up to two attributes a treasure gains
// from a level on ("" or "0": no attribute).
#include <cstdint>
#include <string>

namespace Module::treasure::vo {

class TreasureLockCfg {
public:
    int32_t id = 0;  // the treasure's item definition id
    int32_t level = 0;
    std::string type1;
    int32_t value1 = 0;
    std::string type2;
    int32_t value2 = 0;
};

}  // namespace Module::treasure::vo
