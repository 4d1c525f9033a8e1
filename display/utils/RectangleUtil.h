#pragma once
#include <string_view>

#include "platform/runtime/geom/Rectangle.h"

namespace engine::utils {

class RectangleUtil {
public:
    RectangleUtil() = delete;

    // The overlap of the two rectangles; all zero when they do not overlap.
    // Rectangles that only touch give a zero width or height at the touching line.
    static runtime::Rectangle& intersect(const runtime::Rectangle& rect1, const runtime::Rectangle& rect2,
                                         runtime::Rectangle& result);
    static runtime::Rectangle intersect(const runtime::Rectangle& rect1, const runtime::Rectangle& rect2) {
        runtime::Rectangle r;
        return intersect(rect1, rect2, r);
    }

    // `rectangle`'s size scaled by the scale mode's rule and centred in `into`.
    // Throws ArgumentError for an unknown scale mode.
    static runtime::Rectangle& fit(const runtime::Rectangle& rectangle, const runtime::Rectangle& into,
                                   std::string_view scaleMode, bool pixelPerfect, runtime::Rectangle& result);
    static runtime::Rectangle fit(const runtime::Rectangle& rectangle, const runtime::Rectangle& into,
                                  std::string_view scaleMode = "showAll", bool pixelPerfect = false) {
        runtime::Rectangle r;
        return fit(rectangle, into, scaleMode, pixelPerfect, r);
    }

    // Rounds a scale factor to a whole number (1 and more) or to 1/n (below).
    // A factor that is not positive is returned as it is: there is no 1/n to round
    // it to. Public for tests; the engine uses it only through fit.
    static double nextSuitableScaleFactor(double factor, bool up);
};

}  // namespace engine::utils
