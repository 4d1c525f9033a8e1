#include "battle/scene/weather/WeatherRandom.h"

#include <random>

namespace scene::weather {

namespace {

std::function<double()>& weatherSource() {
    static std::function<double()> source;
    return source;
}

}  // namespace

double WeatherRandom::next() {
    if (const auto& source = weatherSource()) return source();
    static std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

void WeatherRandom::use(std::function<double()> source) { weatherSource() = std::move(source); }

}  // namespace scene::weather
