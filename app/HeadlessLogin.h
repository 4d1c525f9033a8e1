#pragma once
// Plays the login of a headless run as a player would: a tap on the login
// screen once its tap line is up, then a tap on the login panel's enter button
// once the channel login has shown it, and for an account without a role a tap
// on the starting-hero panel's start button. Each tap goes through the engine's touch
// processor (pressed on one frame, released on the next).
#include <cstdint>

namespace engine::core {
class Engine;
}

namespace app {

class HeadlessLogin {
public:
    // Frames between noticing a target and tapping it (the screen's fades end).
    static constexpr int32_t SETTLE_FRAMES = 10;

    // Called after every frame of the game's engine.
    void afterFrame(engine::core::Engine& engine);
    bool done() const { return mStep == Step::Done; }

private:
    enum class Step { Screen, Panel, Role, Done };
    void roleStep(engine::core::Engine& engine);
    bool tapWhenSettled(engine::core::Engine& engine, bool targetShown, double x, double y);

    Step mStep = Step::Screen;
    int32_t mSettled = 0;
    bool mPressed = false;
    double mX = 0;
    double mY = 0;
};

}  // namespace app
