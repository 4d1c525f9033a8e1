#pragma once
// One mine ("village_dun.xml").
#include <cstdint>
#include <string>
#include <vector>

namespace Module::village::vo {

struct VillageDunCfg {
    int32_t id = 0;
    std::string name;
    int32_t totStep = 0;
    int32_t wood = 0;
    int32_t icon = 0;
    std::vector<int32_t> items;  // item ids of the possible awards
    int32_t quality = 0;
};

}  // namespace Module::village::vo
