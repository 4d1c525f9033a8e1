/*
 * Asks the provided source on each call, and otherwise draws from one lasting generator.
 */
#include "battle/scene/weather/WeatherRandom.h"

#include <random>

#include "battle/scene/weather/WeatherRandomAsks.h"

namespace scene::weather {

double WeatherRandom::next() {
    using Seam = ::common::Seams::Seam<WeatherRandomAsks>;
    if (Seam::provided()) return Seam::ask().next();
    // Seeded once, at the first draw made without a provided source.
    static std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

}  // namespace scene::weather
