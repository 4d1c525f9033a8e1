#pragma once
// Return-button styles of the content pages and the style sheet entry of
// each ("Button" followed by the number). A style without an entry has no
// return button.
#include <cstdint>
#include <optional>
#include <string>

namespace GameBase::Main::view::map {

class ContentBtnType {
public:
    static constexpr int32_t BTN_RETURN = 0;
    static constexpr int32_t BTN_SURE_RETURN = 1;
    static constexpr int32_t BTN_SURE = 2;
    static constexpr int32_t BTN_RETURN_CUSTOM = 3;
    static constexpr int32_t BTN_RETURN_GEM_COPY_MAIN_BEFORE = 4;
    static constexpr const char* STYLE_PREFIX = "Button";

    // The style sheet number of a style (18 or 19); none for a style the table lacks.
    static std::optional<int32_t> TYPE_DIC(int32_t style) {
        switch (style) {
            case BTN_RETURN:
            case BTN_RETURN_CUSTOM:
            case BTN_RETURN_GEM_COPY_MAIN_BEFORE: return 18;
            case BTN_SURE_RETURN:
            case BTN_SURE: return 19;
            default: return std::nullopt;
        }
    }
    static std::string styleName(int32_t sheetNumber) { return STYLE_PREFIX + std::to_string(sheetNumber); }
};

}  // namespace GameBase::Main::view::map
