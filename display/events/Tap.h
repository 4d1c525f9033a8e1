#pragma once
// The game's one definition of a tap: a touch that begins on an object (or one of
// its children) and ends without having strayed more than MAX_DRAG_DIST stage
// units outside the object's bounds on the way. A press that strays is cancelled
// for good: coming back does not revive it. A touch the application interrupts
// ends where it is, as if lifted. Other fingers that begin while one is pressing
// are ignored. A touch already down on the object when the listening starts
// counts when it ends (it was not followed, so it cannot have strayed). Push
// buttons use the same press rule.
#include <functional>

#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class DisplayObject;
}

namespace engine::events {

class Touch;
class TouchEvent;

class Tap {
public:
    Tap() = delete;

    static constexpr double MAX_DRAG_DIST = 50;

    // Whether the touch lies more than MAX_DRAG_DIST outside the object's bounds on
    // its stage; an object off the stage has nothing to stray from.
    static bool strayed(const display::DisplayObject& object, const Touch& touch);
};

// Calls `fn` on every tap on `object`, as the pressing touch ends; the token ends
// the listening (so does the object's disposal). `fn` may take the ending event.
runtime::Subscription onTap(display::DisplayObject& object, std::function<void()> fn);
runtime::Subscription onTap(display::DisplayObject& object, std::function<void(TouchEvent&)> fn);

}  // namespace engine::events
