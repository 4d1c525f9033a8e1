#pragma once
// Auto-scaling text tries sizes one point apart from the largest down, keeping
// the first that fits. Trying them in turn costs one layout per point, which an
// absurd size turns into a frozen frame; this finds the same size in
// O(log steps) layouts, because text that fits at one size also fits at every
// smaller one.
#include <cstdint>

namespace engine::utils {

// The smallest step in 0..last for which fits(step) holds (step k stands for
// the size k points below the start), or `last` when none does. The layout left
// behind by the calls is not necessarily the answer's: callers lay out the
// answer again unless it was the last step tried.
template <class Fits>
uint64_t shrinkToFit(uint64_t last, Fits&& fits) {
    if (fits(uint64_t{0})) return 0;
    // Gallop down from the start (sizes near it are the common answer), then bisect.
    uint64_t tooLarge = 0;
    uint64_t step = 1;
    uint64_t fitting;
    for (;;) {
        if (step >= last - tooLarge) {
            if (last == tooLarge || !fits(last)) return last;
            fitting = last;
            break;
        }
        uint64_t probe = tooLarge + step;
        if (fits(probe)) {
            fitting = probe;
            break;
        }
        tooLarge = probe;
        step *= 2;
    }
    while (fitting - tooLarge > 1) {
        uint64_t middle = tooLarge + (fitting - tooLarge) / 2;
        if (fits(middle))
            fitting = middle;
        else
            tooLarge = middle;
    }
    return fitting;
}

}  // namespace engine::utils
