#pragma once
// Kinds of weather, and the test of a dungeon's weather mask (bit 2^kind per kind).
#include <cstdint>

namespace scene::weather {

class WeatherType {
public:
    WeatherType() = delete;
    static constexpr uint32_t ALL = 0;
    static constexpr uint32_t CLOUD = 1;
    static constexpr uint32_t LEAF = 2;
    static constexpr uint32_t RAIN = 3;
    static constexpr uint32_t BUBBLE = 4;

    static bool contains(uint32_t mask, uint32_t kind) { return kind < 32 && (mask & (1u << kind)) != 0; }
};

}  // namespace scene::weather
