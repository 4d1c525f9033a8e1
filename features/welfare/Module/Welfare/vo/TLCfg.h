#pragma once
// One stamina hand-out, a row of "tili_take.xml".
#include <cstdint>
#include <string>

namespace Module::Welfare::vo {

struct TLCfg {
    int32_t id = 0;
    int32_t lv = 0;
    std::string title;
    std::string des;
    int32_t icon = 0;
    int32_t value = 0;
};

}  // namespace Module::Welfare::vo
