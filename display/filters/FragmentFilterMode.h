#pragma once
// How a filter's output is combined with the object it filters.
#include "display/errors/Errors.h"

namespace engine::filters {

class FragmentFilterMode {
public:
    static constexpr const char* BELOW = "below";
    static constexpr const char* REPLACE = "replace";
    static constexpr const char* ABOVE = "above";

    FragmentFilterMode() { throw errors::AbstractClassError(); }
};

}  // namespace engine::filters
