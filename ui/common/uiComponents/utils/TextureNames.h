#pragma once
// Texture names that description files leave behind when no texture was given:
// pictures and buttons never search them.
#include <string_view>

namespace common::uiComponents::utils {

class TextureNames {
public:
    TextureNames() = delete;

    static constexpr const char* TEXTURE = "texture";
    static constexpr const char* UNDEFINED = "undefined";

    static bool isPlaceholder(std::string_view name) { return name == TEXTURE || name == UNDEFINED; }
};

}  // namespace common::uiComponents::utils
