#pragma once
// The hero hall's difficulty names and their colours, shared by the hall's two pages.
#include <cstdint>

namespace Module::huizhangcopy::view {

struct HallTexts {
    struct Difficulty {
        int32_t text;
        uint32_t color;
    };
    // Null for a value other than 1, 2 or 3.
    static const Difficulty* difficulty(int32_t type) {
        static constexpr Difficulty names[] = {{1686, 0x00FFFF}, {1687, 0xFF00FF}, {1688, 0xFFCC00}};
        return type >= 1 && type <= 3 ? &names[type - 1] : nullptr;
    }
};

}  // namespace Module::huizhangcopy::view
