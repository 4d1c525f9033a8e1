#pragma once
// A player's tap for headless runs: once its target has stood shown for
// SETTLE_FRAMES frames (the screen's fades end), it is pressed through the
// engine's touch processor on one frame and released on the next, once no other
// tap holds the touch down. A run on the real clock (setRealClock) taps as soon
// as the target has stood shown in one place for STILL_FRAMES frames: frames
// there cost real time, and a counted run keeps its frame counts. The tour's
// stops find their buttons with its finders; the program's login, battles and
// tour tap with it.
#include <cstdint>
#include <functional>
#include <string>

namespace engine::core {
class Engine;
}
namespace engine::display {
class DisplayObject;
}

namespace tour {

class HeadlessTap {
public:
    static constexpr int32_t SETTLE_FRAMES = 10;
    static constexpr int32_t STILL_FRAMES = 2;
    // Process-wide: set once by a run that plays on the real clock.
    static void setRealClock(bool realClock);
    static bool realClock();

    // Called once a frame; true on the frame the tap is released.
    bool tapWhenSettled(engine::core::Engine& engine, bool targetShown, double x, double y);
    // The same for the middle of `target`, shown while it is on the stage,
    // visible and touchable.
    bool tapWhenSettled(engine::core::Engine& engine, engine::display::DisplayObject* target);

    // A swipe from one point to another over SWIPE_FRAMES frames (pressed,
    // moved, released); called once a frame, true on the frame it is released.
    bool swipe(engine::core::Engine& engine, double fromX, double fromY, double toX, double toY);
    static constexpr int32_t SWIPE_FRAMES = 6;

    // The first object below `root` (itself included) that matches, depth first.
    static engine::display::DisplayObject* find(engine::display::DisplayObject* root,
                                                const std::function<bool(engine::display::DisplayObject&)>& match);
    static engine::display::DisplayObject* findNamed(engine::display::DisplayObject* root, const std::string& name);

private:
    int32_t mSettled = 0;
    bool mPressed = false;
    double mShownX = 0;  // where the target stood last frame (real clock)
    double mShownY = 0;
    int32_t mSwiped = -1;
    double mX = 0;
    double mY = 0;
};

}  // namespace tour
