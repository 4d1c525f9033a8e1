#pragma once
// One placed glyph of the bitmap-font text renderer (its own record, not the
// engine's): the glyph, its scale and its place in the renderer.
#include <limits>

namespace engine::text {
class BitmapChar;
}

namespace textinput::controls::text {

struct CharLocation {
    engine::text::BitmapChar* char_ = nullptr;
    double scale = std::numeric_limits<double>::quiet_NaN();
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace textinput::controls::text
