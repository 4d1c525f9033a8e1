/*
 * Packs colour components into one 32-bit integer, takes them out again, and names sixteen common
 * colours, all usable in constant expressions. The getters give back exactly what rgb and argb
 * were passed as long as each component lies in 0-255.
 */
#pragma once
#include <cstdint>

namespace engine::utils {

// Colours are 0xRRGGBB, or 0xAARRGGBB where alpha is carried.
class Color {
public:
    Color() = delete;

    // The named colours carry no alpha bits, so getAlpha gives 0 for each of them.
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t SILVER = 0xC0C0C0;
    static constexpr uint32_t GRAY = 0x808080;
    static constexpr uint32_t BLACK = 0x000000;
    static constexpr uint32_t RED = 0xFF0000;
    static constexpr uint32_t MAROON = 0x800000;
    static constexpr uint32_t YELLOW = 0xFFFF00;
    static constexpr uint32_t OLIVE = 0x808000;
    static constexpr uint32_t LIME = 0x00FF00;
    static constexpr uint32_t GREEN = 0x008000;
    static constexpr uint32_t AQUA = 0x00FFFF;
    static constexpr uint32_t TEAL = 0x008080;
    static constexpr uint32_t BLUE = 0x0000FF;
    static constexpr uint32_t NAVY = 0x000080;
    static constexpr uint32_t FUCHSIA = 0xFF00FF;
    static constexpr uint32_t PURPLE = 0x800080;

    static constexpr int32_t getAlpha(uint32_t color) { return static_cast<int32_t>((color >> 24) & 0xFF); }
    static constexpr int32_t getRed(uint32_t color) { return static_cast<int32_t>((color >> 16) & 0xFF); }
    static constexpr int32_t getGreen(uint32_t color) { return static_cast<int32_t>((color >> 8) & 0xFF); }
    static constexpr int32_t getBlue(uint32_t color) { return static_cast<int32_t>(color & 0xFF); }

    // Components are not masked: a value beyond 0-255 spills into the neighbouring bits.
    static constexpr uint32_t rgb(int32_t red, int32_t green, int32_t blue) {
        // rgb(255, 128, 0) gives 0xFF0000 | 0x8000 | 0 = 0xFF8000.
        return (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | static_cast<uint32_t>(blue);
    }
    static constexpr uint32_t argb(int32_t alpha, int32_t red, int32_t green, int32_t blue) {
        // The cast comes before the shift because 255 << 24 does not fit a signed 32-bit integer;
        // argb(128, 255, 0, 0) gives 0x80FF0000.
        return (static_cast<uint32_t>(alpha) << 24) | rgb(red, green, blue);
    }
};

}  // namespace engine::utils
