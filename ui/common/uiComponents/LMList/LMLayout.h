#pragma once
// Layout types of a virtualised list.
#include <cstdint>

namespace common::uiComponents::LMList {

struct LMLayout {
    static constexpr int32_t VERTICAL = 0;
    static constexpr int32_t HORIZONTAL = 1;
    static constexpr int32_t GRID = 2;
};

}  // namespace common::uiComponents::LMList
