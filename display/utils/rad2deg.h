/*
 * Converts radians to degrees in double precision; pi gives 180.
 */
#pragma once
#include <numbers>

namespace engine::utils {

inline double rad2deg(double rad) { return rad / std::numbers::pi * 180.0; }

}  // namespace engine::utils
