#pragma once
// The comparison of a picture with a reference PNG, shared by the picture tests
// and the tour pictures' checker. With VELMORA_UPDATE_GOLDEN set the reference is
// written from the picture instead (look at it before committing).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"

namespace testdisplay {

// A part of the picture left out of the comparison (a clock, a spinner's frame).
struct GoldenMask {
    int x = 0, y = 0, width = 0, height = 0;
    bool holds(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

struct GoldenResult {
    bool written = false;  // the reference was rewritten
    std::string error;     // no comparison was possible (missing or unreadable reference, other size)
    int misses = 0;        // pixels with a channel off by more than the tolerance
    GoldenMask missed;     // the box holding them
};

inline bool updatingGolden() {
    const char* update = std::getenv("VELMORA_UPDATE_GOLDEN");
    return update && *update && std::string(update) != "0";
}

inline GoldenResult compareWithGolden(const runtime::BitmapData& actual, const std::string& path, int tolerance,
                                      const std::vector<GoldenMask>& masks = {}) {
    GoldenResult result;
    if (updatingGolden()) {
        std::vector<uint8_t> png = runtime::ImageCodec::encodePng(actual);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) result.error = "cannot write reference image " + path;
        result.written = static_cast<bool>(out);
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "missing reference image " + path;
        return result;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    runtime::ImageCodec::Result golden = runtime::ImageCodec::decode(bytes.data(), bytes.size());
    if (!golden) {
        result.error = path + ": " + golden.error;
        return result;
    }
    if (golden.bitmap->width() != actual.width() || golden.bitmap->height() != actual.height()) {
        result.error = path + " is " + std::to_string(golden.bitmap->width()) + "x" +
                       std::to_string(golden.bitmap->height()) + ", the picture " + std::to_string(actual.width()) +
                       "x" + std::to_string(actual.height());
        return result;
    }
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            bool masked = false;
            for (const GoldenMask& mask : masks) masked = masked || mask.holds(x, y);
            if (masked) continue;
            uint32_t a = actual.getPixel32(x, y), e = golden.bitmap->getPixel32(x, y);
            for (int shift : {24, 16, 8, 0}) {
                if (std::abs(int((a >> shift) & 0xFF) - int((e >> shift) & 0xFF)) > tolerance) {
                    GoldenMask& box = result.missed;
                    if (result.misses++ == 0) box = {x, y, 1, 1};
                    const int left = std::min(box.x, x), top = std::min(box.y, y);
                    box = {left, top, std::max(box.x + box.width, x + 1) - left,
                           std::max(box.y + box.height, y + 1) - top};
                    break;
                }
            }
        }
    return result;
}

}  // namespace testdisplay
