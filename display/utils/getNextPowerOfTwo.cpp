/*
 * Finds the power of two by doubling from 1, so 5 passes 1, 2, 4 and returns 8.
 */
#include "display/utils/getNextPowerOfTwo.h"

#include <string>

#include "platform/runtime/lang/Error.h"

namespace engine::utils {

int32_t getNextPowerOfTwo(int32_t number) {
    // A power of two has a single bit set: 8 & 7 is 0.
    if (number > 0 && (number & (number - 1)) == 0) return number;
    // Doubling past 2^30 would overflow and never stop.
    if (number > (1 << 30)) throw runtime::RangeError("No 32-bit power of two is at least " + std::to_string(number));
    int32_t result = 1;
    while (result < number) result <<= 1;
    return result;
}

}  // namespace engine::utils
