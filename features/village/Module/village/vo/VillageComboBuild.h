#pragma once
// One member of a combo: a building type from a least level.
#include <cstdint>

namespace Module::village::vo {

struct VillageComboBuild {
    int32_t type = 0;
    int32_t lv = 0;
};

}  // namespace Module::village::vo
