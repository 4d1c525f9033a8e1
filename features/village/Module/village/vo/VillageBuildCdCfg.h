#pragma once
// One row of a speed-up price table: up to `time` remaining minutes the price is
// `cost` at the span's lower end plus `rate` per further minute.
#include <cstdint>

namespace Module::village::vo {

struct VillageBuildCdCfg {
    int32_t time = 0;
    int32_t cost = 0;
    int32_t rate = 0;
};

}  // namespace Module::village::vo
