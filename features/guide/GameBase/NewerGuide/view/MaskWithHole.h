#pragma once
// The guide's dark mask: four touchable rectangles around a hole over the
// target, so a touch outside the hole stops here (even at alpha 0) and one
// inside reaches the interface below.
#include <cstdint>
#include <memory>

#include "display/display/Sprite.h"
#include "platform/runtime/geom/Rectangle.h"

namespace engine::display {
class Image;
}

namespace GameBase::NewerGuide::view {

class MaskWithHole : public engine::display::Sprite {
public:
    MaskWithHole(const runtime::Rectangle& hole, double stageWidth, double stageHeight, double alpha);
    std::string className() const override { return "MaskWithHole"; }
    void dispose() override;

    // Black with the alpha byte of `alpha` (0 to 1).
    static uint32_t colorOf(double alpha);

    std::shared_ptr<engine::display::Image> _Top, _Left, _Right, _Bottom;
};

}  // namespace GameBase::NewerGuide::view
