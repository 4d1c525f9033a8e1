#pragma once

namespace engine::text {

// Names of the directions in which a text field grows to fit its text.
class TextFieldAutoSize {
public:
    TextFieldAutoSize() = delete;

    static constexpr const char* NONE = "none";
    static constexpr const char* HORIZONTAL = "horizontal";
    static constexpr const char* VERTICAL = "vertical";
    static constexpr const char* BOTH_DIRECTIONS = "bothDirections";
};

}  // namespace engine::text
