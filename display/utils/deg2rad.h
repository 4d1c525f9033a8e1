/*
 * Converts degrees to radians in double precision; 180 gives pi.
 */
#pragma once
#include <numbers>

namespace engine::utils {

inline double deg2rad(double deg) { return deg / 180.0 * std::numbers::pi; }

}  // namespace engine::utils
