#pragma once
// Whether a touch that ends counts as a tap on a display object.
namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class Touch;
}

namespace utils {

class TouchEventCheck {
public:
    TouchEventCheck() = delete;

    // True when the touch's stage position lies in the target's own-space size
    // laid from its bounds' origin on the stage, towards the lower right or
    // towards the upper left (edges included). Null arguments give false.
    static bool isEffectTouch(const engine::events::Touch* touch, const engine::display::DisplayObject* target);
};

}  // namespace utils
