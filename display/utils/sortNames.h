#pragma once
// The order in which the engine lists asset and region names.
#include <string>
#include <vector>

namespace engine::utils {

// Ascending, ignoring the case of ASCII letters; names that differ only in case
// keep a fixed order (upper case first), so the result never depends on the input order.
void sortNamesCaseInsensitive(std::vector<std::string>& names);

// Whether `name` begins with `prefix` (case-sensitive; the empty prefix matches all).
inline bool hasNamePrefix(const std::string& name, const std::string& prefix) {
    return name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace engine::utils
