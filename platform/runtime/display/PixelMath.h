#pragma once
// Pixel arithmetic on 32-bit ARGB words shared by the bitmap code. Stored pixels are
// premultiplied: every colour channel is at most the alpha.
#include <cstdint>

namespace runtime::pixel {

inline uint32_t alphaOf(uint32_t p) { return p >> 24; }

inline uint32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Straight ARGB to premultiplied, rounding to nearest.
inline uint32_t premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
    return pack(a, m((argb >> 16) & 255), m((argb >> 8) & 255), m(argb & 255));
}

// Premultiplied to straight ARGB; fully transparent pixels read as 0.
inline uint32_t unmultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto u = [a](uint32_t c) {
        uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return pack(a, u((p >> 16) & 255), u((p >> 8) & 255), u(p & 255));
}

// Porter-Duff source-over of premultiplied pixels.
inline uint32_t sourceOver(uint32_t s, uint32_t d) {
    uint32_t sa = s >> 24;
    if (sa == 255) return s;
    if (s == 0) return d;
    uint32_t inv = 255 - sa;
    auto ch = [inv](uint32_t sc, uint32_t dc) {
        uint32_t v = sc + (dc * inv + 127) / 255;
        return v > 255 ? 255u : v;
    };
    return pack(ch(sa, d >> 24), ch((s >> 16) & 255, (d >> 16) & 255), ch((s >> 8) & 255, (d >> 8) & 255),
                ch(s & 255, d & 255));
}

}  // namespace runtime::pixel
