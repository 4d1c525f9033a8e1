#pragma once
// One level of a combo family ("village_combo.xml").
#include <cstdint>
#include <string>
#include <vector>

#include "features/village/Module/village/vo/VillageComboBuild.h"

namespace Module::village::vo {

struct VillageBuildComboVo {
    int32_t id = 0;  // the family
    int32_t lv = 0;
    int32_t quality = 0;
    std::vector<VillageComboBuild> builds;  // in table order
    std::string des;
    std::string title;
    std::string valDes;
};

}  // namespace Module::village::vo
