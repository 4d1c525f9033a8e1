#pragma once
// Floating words on request: "FlutterWordEffect" on the bus with a record
// {txt, delay, and optionally fontSize, color, bold, sx, sy, tx, ty, alpha,
// scaleX, scaleY} shows the text on the tips layer, in the middle of the stage
// unless placed, tweens the fields that are present over `delay` seconds and
// takes it away at the end. A field counts as present when the record has it,
// whatever its value.
#include <memory>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace common::Events {
class ParamEvent;
}
namespace engine::animation {
class Tween;
}

namespace common::controler {

class FlutterWordEffect {
public:
    FlutterWordEffect() = delete;

    static constexpr double DEFAULT_FONT_SIZE = 14;
    static constexpr uint32_t DEFAULT_COLOR = 0xffcc00;

    // Registers onExecute unless the bus already has a listener for the event.
    static void onRegist();
    static void onRemove();
    static bool hasRegist();
    // Registers when needed, then sends the request.
    static void showWordEff(const runtime::Value& request);
    static void onExecute(common::Events::ParamEvent* event);
    // The end of a word's tween: out of the juggler, off the tips layer.
    static void complete(const std::shared_ptr<engine::animation::Tween>& tween);

private:
    static inline runtime::Subscriptions sSubs;
};

}  // namespace common::controler
