#include "display/events/Tap.h"

#include <cstdint>
#include <memory>

#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"

namespace engine::events {

bool Tap::strayed(const display::DisplayObject& object, const Touch& touch) {
    display::Stage* stage = object.stage();
    if (!stage) return false;
    runtime::Rectangle bounds = object.getBounds(stage);
    const double x = touch.globalX(), y = touch.globalY();
    return x < bounds.x - MAX_DRAG_DIST || x > bounds.x + bounds.width + MAX_DRAG_DIST ||
           y < bounds.y - MAX_DRAG_DIST || y > bounds.y + bounds.height + MAX_DRAG_DIST;
}

namespace {

// The press being followed: the id of the touch that began on the object, and
// whether it has strayed.
struct TapPress {
    static constexpr int32_t NONE = -1;
    int32_t touchId = NONE;
    bool cancelled = false;
};

// Follows the event's touches on the object; true when one ends as a tap.
bool follow(TapPress& press, display::DisplayObject& target, const TouchEvent& event) {
    // Every event lists all current touches: a press missing from it ended unseen.
    Touch* touch = press.touchId == TapPress::NONE ? nullptr : event.getTouch(&target, {}, press.touchId);
    if (!touch) {
        press = TapPress{};
        if (Touch* began = event.getTouch(&target, TouchPhase::BEGAN)) {
            press = TapPress{began->id(), false};
            return false;
        }
        // Down before the listening began: it began on the object all the same
        // (a touch stays bound to where it began), but was not followed.
        touch = event.getTouch(&target, TouchPhase::ENDED);
        if (!touch) return false;
    }
    if (touch->phase() == TouchPhase::MOVED && !press.cancelled) press.cancelled = Tap::strayed(target, *touch);
    if (touch->phase() != TouchPhase::ENDED) return false;
    const bool tapped = !press.cancelled;
    press = TapPress{};
    return tapped;
}

}  // namespace

runtime::Subscription onTap(display::DisplayObject& object, std::function<void(TouchEvent&)> fn) {
    auto press = std::make_shared<TapPress>();
    display::DisplayObject* target = &object;
    auto listener = [press, target, fn = std::move(fn)](Event* event) {
        auto* touchEvent = dynamic_cast<TouchEvent*>(event);
        if (touchEvent && follow(*press, *target, *touchEvent)) fn(*touchEvent);
    };
    return object.addEventListener(TouchEvent::TOUCH, EventListener(std::move(listener)));
}

runtime::Subscription onTap(display::DisplayObject& object, std::function<void()> fn) {
    return onTap(object, std::function<void(TouchEvent&)>([fn = std::move(fn)](TouchEvent&) { fn(); }));
}

}  // namespace engine::events
