#pragma once
#include <string_view>

namespace engine::utils {

// How a rectangle is fitted into another (see RectangleUtil::fit).
class ScaleMode {
public:
    ScaleMode() = delete;

    static constexpr const char* NONE = "none";
    static constexpr const char* NO_BORDER = "noBorder";
    static constexpr const char* SHOW_ALL = "showAll";

    static bool isValid(std::string_view scaleMode) {
        return scaleMode == NONE || scaleMode == NO_BORDER || scaleMode == SHOW_ALL;
    }
};

}  // namespace engine::utils
