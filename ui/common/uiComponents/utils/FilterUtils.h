#pragma once
// Turns display objects grey (each with a colour-matrix filter of its own) and back.
#include <array>
#include <memory>

namespace engine::display {
class DisplayObject;
}
namespace engine::filters {
class ColorMatrixFilter;
}

namespace common::uiComponents::utils {

class FilterUtils {
public:
    FilterUtils() = delete;

    // Grey = 0.3 red + 0.5 green + 0.2 blue; alpha kept.
    static constexpr std::array<double, 20> GRAY_MATRIX = {0.3, 0.5, 0.2, 0, 0,  //
                                                           0.3, 0.5, 0.2, 0, 0,  //
                                                           0.3, 0.5, 0.2, 0, 0,  //
                                                           0,   0,   0,   1, 0};

    // Null does nothing; any filter the object had is disposed first.
    static void setGray(engine::display::DisplayObject* object, bool cache = false);
    // A new grey filter; cached: drawn once and reused until its cache is cleared.
    static std::shared_ptr<engine::filters::ColorMatrixFilter> getGrayCacheFilter(bool cache);
    // Disposes and removes the object's filter, grey or not.
    static void clearFilter(engine::display::DisplayObject* object);
};

}  // namespace common::uiComponents::utils
