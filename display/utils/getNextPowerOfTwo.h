#pragma once
#include <cstdint>

namespace engine::utils {

// The smallest power of two that is at least `number`; 1 for 0 and negative
// numbers. Above 2^30 there is no answer in 32 bits: RangeError.
int32_t getNextPowerOfTwo(int32_t number);

}  // namespace engine::utils
