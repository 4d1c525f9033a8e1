#pragma once
// The player's currencies.
#include <cstdint>

namespace Module::Economy {

struct EconomyInfo {
    int32_t gold = 0;
    int32_t crystal = 0;
    int32_t diamond = 0;
};

}  // namespace Module::Economy
