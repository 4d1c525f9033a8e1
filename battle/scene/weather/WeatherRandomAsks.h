#pragma once
// The weather's random numbers in [0, 1) when something other than the
// process-wide generator should give them (a seeded source in tests and
// benchmarks). Only asked when provided.
#include "services/common/Seams/Seam.h"

namespace scene::weather {

struct WeatherRandomAsks {
    static constexpr const char* NAME = "WeatherRandomAsks";
    virtual ~WeatherRandomAsks() = default;

    virtual double next() {
        ::common::Seams::unanswered(NAME, "next");
        return 0.0;
    }
};

}  // namespace scene::weather
