#include "platform/runtime/lang/Random.h"

#include <cmath>
#include <random>

namespace runtime {

namespace {

std::function<double()>& installedSource() {
    static std::function<double()> source;
    return source;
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
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

void Random::use(std::function<double()> source) { installedSource() = std::move(source); }

}  // namespace runtime
