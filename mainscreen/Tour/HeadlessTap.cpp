/*
 * Plays taps and swipes by queueing touch phases on the engine's touch processor, and searches the
 * display tree for targets. Both gestures are state machines advanced by one call a frame, so an
 * instance must be called until it returns true, or its finger stays down. The target overload
 * works out a stage position and passes it to the coordinate overload, which does the waiting,
 * pressing and releasing.
 */
#include "mainscreen/Tour/HeadlessTap.h"

#include "display/core/Engine.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Stage.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"

namespace tour {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;

namespace {
bool gRealClock = false;
}  // namespace

void HeadlessTap::setRealClock(bool realClock) { gRealClock = realClock; }
bool HeadlessTap::realClock() { return gRealClock; }

bool HeadlessTap::tapWhenSettled(engine::core::Engine& engine, bool targetShown, double x, double y) {
    auto* touches = engine.touchProcessor();
    if (!touches) return false;
    // Comes before the shown check, so a press is released, at the point it began, even if the
    // target has vanished meanwhile.
    if (mPressed) {
        touches->enqueue(0, engine::events::TouchPhase::ENDED, mX, mY);
        mPressed = false;
        mSettled = 0;
        return true;
    }
    if (!targetShown) {
        mSettled = 0;
        return false;
    }
    if (gRealClock) {
        // Still: where it stood last frame (a panel sliding or scaling in moves its buttons).
        if (mSettled > 0 && (x != mShownX || y != mShownY)) mSettled = 0;
        // On the real clock a target first seen at x 100 counts 1; at 120 on the next frame the
        // count restarts and is 1 again; still at 120, it reaches 2 and is pressed.
        mShownX = x, mShownY = y;
        if (++mSettled < STILL_FRAMES) return false;
    } else if (++mSettled < SETTLE_FRAMES) {
        return false;
    }
    // One finger: a tap of another player (the battle's beside the tour's) that is
    // down is let go first, or the two presses would make one touch that taps neither.
    if (touches->touchDown(0)) return false;
    mX = x, mY = y;
    touches->enqueue(0, engine::events::TouchPhase::BEGAN, mX, mY);
    mPressed = true;
    return false;
}

bool HeadlessTap::tapWhenSettled(engine::core::Engine& engine, DisplayObject* target) {
    const bool shown = target && engine.stage() && target->stage() && target->visible() && target->touchable();
    // Bounds are taken in stage coordinates, the space the touches are queued in; a hidden
    // target's empty rectangle is never pressed.
    runtime::Rectangle bounds = shown ? target->getBounds(engine.stage().get()) : runtime::Rectangle();
    return tapWhenSettled(engine, shown, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

bool HeadlessTap::swipe(engine::core::Engine& engine, double fromX, double fromY, double toX, double toY) {
    auto* touches = engine.touchProcessor();
    if (!touches) return false;
    // Checked only before the swipe starts, because afterwards the finger held down is its own.
    if (mSwiped < 0 && touches->touchDown(0)) return false;
    // The counter goes from -1 to 0 on the first call, so t runs 0, 1/6 and so on to 1: seven
    // calls in all, and x from 0 to 60 moves by 10 each.
    const double t = static_cast<double>(++mSwiped) / SWIPE_FRAMES;
    const double x = fromX + (toX - fromX) * t, y = fromY + (toY - fromY) * t;
    if (mSwiped == 0) {
        touches->enqueue(0, engine::events::TouchPhase::BEGAN, x, y);
    } else if (mSwiped < SWIPE_FRAMES) {
        touches->enqueue(0, engine::events::TouchPhase::MOVED, x, y);
    } else {
        touches->enqueue(0, engine::events::TouchPhase::ENDED, x, y);
        mSwiped = -1;
        return true;
    }
    return false;
}

// A parent is tested before its children, and a match ends the search. A callback that always
// returns false therefore visits the whole tree, which callers use to count or collect.
DisplayObject* HeadlessTap::find(DisplayObject* root, const std::function<bool(DisplayObject&)>& match) {
    if (!root) return nullptr;
    if (match(*root)) return root;
    auto* container = dynamic_cast<DisplayObjectContainer*>(root);
    if (!container) return nullptr;
    for (int32_t i = 0; i < container->numChildren(); ++i)
        if (DisplayObject* found = find(container->getChildAt(i), match)) return found;
    return nullptr;
}

DisplayObject* HeadlessTap::findNamed(DisplayObject* root, const std::string& name) {
    return find(root, [&](DisplayObject& object) { return object.name() == name; });
}

}  // namespace tour
