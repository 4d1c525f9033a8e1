#pragma once
// A repeatable weather for tests and benchmarks: the weather's random numbers
// from a fixed linear congruential sequence.
#include <cstdint>

#include "battle/scene/weather/WeatherRandomAsks.h"

namespace testsupport {

struct SeededWeather : scene::weather::WeatherRandomAsks {
    explicit SeededWeather(uint32_t seed) : seed(seed) {}
    double next() override {
        seed = seed * 1664525u + 1013904223u;
        return seed / 4294967296.0;
    }
    uint32_t seed;
};

}  // namespace testsupport
