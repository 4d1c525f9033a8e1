#pragma once
// Region names of the UI atlas that features show as icons.

namespace common::uiComponents {

class UIConst {
public:
    UIConst() = delete;

    static constexpr const char* TEXTURE_JINBI = "Canvas29";
    static constexpr const char* TEXTURE_CRYSTAL = "Canvas34";
    static constexpr const char* TEXTURE_DIAMOND = "Canvas35";
    static constexpr const char* TEXTURE_STAR_DARK = "Canvas49";
    static constexpr const char* TEXTURE_STAR_BRIGHT = "Canvas48";
    static constexpr const char* TEXTURE_JOIN_CARD = "Canvas56";
    static constexpr const char* TEXTURE_TIPS_ICON_GREEN = "Canvas51";
    static constexpr const char* TEXTURE_TIPS_ICON_RED = "Canvas50";
};

}  // namespace common::uiComponents
