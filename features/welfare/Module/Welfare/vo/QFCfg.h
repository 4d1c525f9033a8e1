#pragma once
// One lucky-draw slot, built from an element of the server's prize list.
#include <cstdint>

namespace Module::Welfare::vo {

struct QFCfg {
    int32_t type = 0;
    int32_t id = 0;  // the slot, from 1
    int32_t value = 0;
    int32_t num = 0;
    int32_t blick = 0;
};

}  // namespace Module::Welfare::vo
