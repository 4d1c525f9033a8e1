#pragma once
// Flutters on request: "CommonFlutterEffect" on the bus with a record {target,
// txt, property, delay} moves `target` (a display object; without one, a
// coloured text made from the markup `txt`) onto the top layer and tweens the
// properties named in `property` to their values over `delay` whole seconds;
// at the end it leaves the top layer (not disposed, not put back).
#include <memory>

#include "platform/runtime/lang/Subscription.h"

namespace common::Events {
class ParamEvent;
}
namespace engine::animation {
class Tween;
}
namespace engine::display {
class DisplayObject;
}

namespace common::controler {

class CommonFlutterEffect {
public:
    CommonFlutterEffect() = delete;

    static void onRegist();
    static void onRemove();
    static void onExecute(common::Events::ParamEvent* event);
    static void complete(const std::shared_ptr<engine::animation::Tween>& tween,
                         const std::shared_ptr<engine::display::DisplayObject>& target);

private:
    static inline runtime::Subscriptions sSubs;
};

}  // namespace common::controler
