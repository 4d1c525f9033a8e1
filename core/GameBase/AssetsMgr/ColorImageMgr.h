#pragma once
// Solid-colour rectangles for backgrounds and veils: an image of any size over
// the one pooled 2 x 2 texture of its colour.
#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}

namespace GameBase::AssetsMgr {

class ColorImageMgr {
public:
    // ARGB, alpha in the top byte.
    static constexpr uint32_t ALPHA_BLACK_FF = 0xFF000000;
    static constexpr uint32_t ALPHA_BLACK_88 = 0x88000000;
    static constexpr uint32_t ALPHA_BLACK_77 = 0x77000000;
    static constexpr uint32_t ALPHA_BLACK_D9 = 0xD9000000;
    static constexpr uint32_t ALPHA_BLACK_CAVE = 0xB9000000;
    static constexpr uint32_t ALPHA_RED_77 = 0x77FF0000;
    static constexpr uint32_t ALPHA_RED_FF = 0xFFFF0000;
    static constexpr uint32_t ALPHA_WHITE_01 = 0x01FFFFFF;
    // Side of the pooled texture, in points.
    static constexpr int32_t TEXTURE_SIDE = 2;

    // A ColorImage of that size; dispose it to give its texture back.
    static std::shared_ptr<engine::display::Image> getColorImage(int32_t width, int32_t height, uint32_t color);
    // A pop-up's dimmer: the size of the stage (640 x 960 without one), at
    // `alpha`, touchable so that it swallows the touches meant for what lies
    // under it.
    static std::shared_ptr<engine::display::Image> getStageMask(uint32_t color, double alpha);
};

}  // namespace GameBase::AssetsMgr
