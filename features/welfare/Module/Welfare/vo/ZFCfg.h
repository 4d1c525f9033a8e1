#pragma once
// One turn award, a row of "welfare_fz.xml"; its kinds swap wood and diamonds
// against WelfareCfg's.
#include <cstdint>

namespace Module::Welfare::vo {

struct ZFCfg {
    static constexpr int32_t NONE = 0, ITEM = 1, HERO = 2, WOOD = 3, DIAMOND = 4, GOLD = 5;

    int32_t id = 0;
    int32_t type = 0;
    int32_t value = 0;
    int32_t num = 0;
};

}  // namespace Module::Welfare::vo
