#include "platform/runtime/lang/Random.h"

#include <cmath>
#include <random>

namespace runtime {

namespace {

std::function<double()>& installedSource() {
    static std::function<double()> source;
    return source;
}

std::mt19937_64& generator() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

double Random::next() {
    if (auto& source = installedSource()) {
        double v = source();
        // Callers turn the draw into an index with floor(v * n): a value of 1 or
        // more, or NaN, would step past the end.
        if (!(v >= 0)) return 0;
        return v < 1 ? v : std::nextafter(1.0, 0.0);
    }
    // The top 53 bits as a fraction: the same value for a seed with every library.
    return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}

void Random::use(std::function<double()> source) { installedSource() = std::move(source); }

void Random::seed(uint64_t seed) { generator().seed(seed); }

}  // namespace runtime
