#pragma once
// The weather's random numbers in [0, 1): a process-wide generator unless a
// source is installed (tests install a seeded one).
#include <functional>

namespace scene::weather {

class WeatherRandom {
public:
    WeatherRandom() = delete;
    static double next();
    // An empty function goes back to the process-wide generator.
    static void use(std::function<double()> source);
};

}  // namespace scene::weather
