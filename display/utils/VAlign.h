#pragma once
#include <string_view>

namespace engine::utils {

// Names of the vertical alignments of text.
class VAlign final {
public:
    VAlign() = delete;

    static constexpr const char* TOP = "top";
    static constexpr const char* CENTER = "center";
    static constexpr const char* BOTTOM = "bottom";

    // Case-sensitive.
    static bool isValid(std::string_view vAlign) { return vAlign == TOP || vAlign == CENTER || vAlign == BOTTOM; }
};

}  // namespace engine::utils
