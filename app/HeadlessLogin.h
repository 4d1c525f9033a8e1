#pragma once
// Plays the login of a headless run as a player would: a tap on the login
// screen once its tap line is up, then a tap on the login panel's enter button
// once the channel login has shown it, and for an account without a role a tap
// on the starting-hero panel's start button, each a HeadlessTap.
#include <functional>
#include <string>

#include "mainscreen/Tour/HeadlessTap.h"

namespace engine::core {
class Engine;
}

namespace app {

class HeadlessLogin {
public:
    // Called after every frame of the game's engine; the login screen, settled,
    // is handed to `shoot` as "login" just as it is tapped.
    void afterFrame(engine::core::Engine& engine, const std::function<void(const std::string&)>& shoot = {});
    bool done() const { return mStep == Step::Done; }
    // The account had no role: the login made one.
    bool madeRole() const { return mMadeRole; }

private:
    enum class Step { Screen, Panel, Role, Done };
    void roleStep(engine::core::Engine& engine);

    Step mStep = Step::Screen;
    bool mMadeRole = false;
    tour::HeadlessTap mTap;
};

}  // namespace app
