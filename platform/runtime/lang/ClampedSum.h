#pragma once
// Sums of counts that come from outside (the server, tables): taken in 64 bits
// and clamped to the range of the type that keeps or shows them, so a total
// never wraps or overflows.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace runtime {

template <class T>
constexpr T clampTo(int64_t value) {
    return static_cast<T>(std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// a + b within T's range; b is any 32-bit count.
template <class T>
constexpr T clampedAdd(T a, int64_t b) {
    return clampTo<T>(static_cast<int64_t>(a) + b);
}

}  // namespace runtime
