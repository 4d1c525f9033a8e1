#pragma once
// The runtime's uniform random numbers in [0, 1): a process-wide generator
// unless a source is installed (tests script their draws).
#include <cstdint>
#include <functional>

namespace runtime {

class Random {
public:
    Random() = delete;
    // A value in [0, 1); an installed source's answer is clamped into that range.
    static double next();
    // An empty function goes back to the process-wide generator.
    static void use(std::function<double()> source);
    // Restarts the process-wide generator from `seed`: the same draws follow on every run.
    static void seed(uint64_t seed);
};

}  // namespace runtime
