#pragma once
#include <string_view>

namespace engine::utils {

// Names of the horizontal alignments of text.
class HAlign final {
public:
    HAlign() = delete;

    static constexpr const char* LEFT = "left";
    static constexpr const char* CENTER = "center";
    static constexpr const char* RIGHT = "right";

    // Case-sensitive.
    static bool isValid(std::string_view hAlign) { return hAlign == LEFT || hAlign == CENTER || hAlign == RIGHT; }
};

}  // namespace engine::utils
