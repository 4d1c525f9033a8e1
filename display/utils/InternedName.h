#pragma once
// Names that the render path compares for every object (blend modes, smoothing,
// texture formats) are interned: one string per distinct name for the whole run, so
// two interned names are equal exactly when they are the same object. The names
// stay plain strings at the API.
#include <string>
#include <string_view>

namespace engine::utils {

// The one interned string equal to `name`; lives until the process ends.
const std::string& internName(std::string_view name);

// Equality that costs a pointer comparison when both are interned.
inline bool sameName(const std::string& a, const std::string& b) { return &a == &b || a == b; }

}  // namespace engine::utils
