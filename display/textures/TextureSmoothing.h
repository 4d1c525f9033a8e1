#pragma once
#include <string_view>

namespace engine::textures {

// Names of the sampling modes of textured quads.
class TextureSmoothing {
public:
    TextureSmoothing() = delete;

    static constexpr const char* NONE = "none";
    static constexpr const char* BILINEAR = "bilinear";
    static constexpr const char* TRILINEAR = "trilinear";

    // Case-sensitive.
    static bool isValid(std::string_view smoothing) {
        return smoothing == NONE || smoothing == BILINEAR || smoothing == TRILINEAR;
    }
};

}  // namespace engine::textures
