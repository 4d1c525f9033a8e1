#pragma once
// One row of "treasure_attri.xml": the main attribute a treasure of a kind and
// quality gains per strengthening level.
#include <cstdint>
#include <string>

namespace Module::treasure::vo {

class TreasureAttriCfg {
public:
    int32_t id = 0;  // the treasure kind (type_2)
    int32_t quality = 0;
    std::string type;
    int32_t value = 0;
};

}  // namespace Module::treasure::vo
