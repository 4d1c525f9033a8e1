#pragma once
// The weather's random numbers in [0, 1): a process-wide generator unless a
// WeatherRandomAsks is provided (tests provide a seeded one).
namespace scene::weather {

class WeatherRandom {
public:
    WeatherRandom() = delete;
    static double next();
};

}  // namespace scene::weather
