#include "display/utils/RectangleUtil.h"

#include <cmath>
#include <string>

#include "display/utils/ScaleMode.h"
#include "platform/runtime/lang/Error.h"

namespace engine::utils {

runtime::Rectangle& RectangleUtil::intersect(const runtime::Rectangle& rect1, const runtime::Rectangle& rect2,
                                             runtime::Rectangle& result) {
    double left = rect1.x > rect2.x ? rect1.x : rect2.x;
    double right = rect1.right() < rect2.right() ? rect1.right() : rect2.right();
    double top = rect1.y > rect2.y ? rect1.y : rect2.y;
    double bottom = rect1.bottom() < rect2.bottom() ? rect1.bottom() : rect2.bottom();
    if (left > right || top > bottom)
        result.setEmpty();
    else
        result.setTo(left, top, right - left, bottom - top);
    return result;
}

runtime::Rectangle& RectangleUtil::fit(const runtime::Rectangle& rectangle, const runtime::Rectangle& into,
                                       std::string_view scaleMode, bool pixelPerfect, runtime::Rectangle& result) {
    if (!ScaleMode::isValid(scaleMode))
        throw runtime::ArgumentError("Invalid scaleMode: " + std::string(scaleMode));

    double factorX = into.width / rectangle.width;
    double factorY = into.height / rectangle.height;
    double factor = 1.0;
    if (scaleMode == ScaleMode::SHOW_ALL) {
        factor = factorX < factorY ? factorX : factorY;
        if (pixelPerfect) factor = nextSuitableScaleFactor(factor, false);
    } else if (scaleMode == ScaleMode::NO_BORDER) {
        factor = factorX > factorY ? factorX : factorY;
        if (pixelPerfect) factor = nextSuitableScaleFactor(factor, true);
    }
    double width = rectangle.width * factor;
    double height = rectangle.height * factor;
    result.setTo(into.x + (into.width - width) / 2, into.y + (into.height - height) / 2, width, height);
    return result;
}

namespace {
// Keeps n + 1 exact in a double, so the searches below always end.
constexpr double kMaxDivisor = 4503599627370496.0;  // 2^52
}  // namespace

// Counting n up one by one would take about 1/factor steps (forever for tiny
// factors); start from the estimate and correct it with the same comparisons.
double RectangleUtil::nextSuitableScaleFactor(double factor, bool up) {
    if (std::isnan(factor)) return 1.0;  // neither search loop runs for NaN
    if (factor <= 0) return factor;
    if (up) {
        if (factor >= 0.5) return std::ceil(factor);
        // the largest n with 1/n > factor
        double n = std::floor(1.0 / factor);
        if (!(n <= kMaxDivisor)) n = kMaxDivisor;
        if (n < 1) n = 1;
        while (n > 1 && !(1.0 / n > factor)) n -= 1;
        while (n < kMaxDivisor && 1.0 / (n + 1) > factor) n += 1;
        return 1.0 / n;
    }
    if (factor >= 1) return std::floor(factor);
    // the smallest n with 1/n <= factor
    double n = std::ceil(1.0 / factor);
    if (!(n <= kMaxDivisor)) n = kMaxDivisor;
    if (n < 1) n = 1;
    while (n > 1 && !(1.0 / (n - 1) > factor)) n -= 1;
    while (n < kMaxDivisor && 1.0 / n > factor) n += 1;
    return 1.0 / n;
}

}  // namespace engine::utils
