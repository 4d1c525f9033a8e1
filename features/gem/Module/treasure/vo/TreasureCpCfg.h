#pragma once
// One row of "treasure_compose.xml": the pieces (an item definition) that make
// a treasure; one composition takes the pieces' `is_stack` of them.
#include <cstdint>
#include <string>

namespace Module::treasure::vo {

class TreasureCpCfg {
public:
    int32_t id = 0;   // the pieces' definition id
    int32_t cfg = 0;  // the treasure's definition id
    std::string des;
};

}  // namespace Module::treasure::vo
