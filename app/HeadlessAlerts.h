#pragma once
// Answers, in a headless run, the alert of a lost connection as
// $VELMORA_ALERT_ANSWERS says (runtime::AlertAnswers, the same list the boot's
// alerts take from): once the alert has settled its screen goes to `shoot` as
// "connection-lost" (the first of a row), then, after the time a player takes
// to read it, the chosen button is tapped. With no answer left the run must
// end (ended()), with a line that says how to choose the reconnection, rather
// than wait for a tap that never comes. Once the game has logged in again the
// screen goes to `shoot` as "reconnected".
//
// Other alerts are the player's own doing (a tour stop may be one) and are
// left to whoever opened them.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "mainscreen/Tour/HeadlessTap.h"

namespace engine::core {
class Engine;
}
namespace common::uiComponents {
class Alert;
}

namespace app {

class HeadlessAlerts {
public:
    static constexpr std::chrono::milliseconds READING_TIME{2000};
    // Frames between the re-login and the picture: the main screen's data come back.
    static constexpr int32_t PICTURE_FRAMES = 30;

    using Shoot = std::function<void(const std::string&)>;
    void afterFrame(engine::core::Engine& engine, const Shoot& shoot = {});
    // The alert of a lost connection is up: the login, battles and tours wait.
    bool showing() const { return mAlert != nullptr; }
    // An alert came that has no answer: the run ends, with a non-zero status.
    bool ended() const { return mEnded; }

private:
    static constexpr int UNDECIDED = -2;
    void decide(const common::uiComponents::Alert& alert, const Shoot& shoot);

    const common::uiComponents::Alert* mAlert = nullptr;
    int mAnswer = UNDECIDED;
    int32_t mShownFrames = 0;
    bool mPictured = false;
    bool mEnded = false;
    std::chrono::steady_clock::time_point mTapAt;
    int32_t mReLogins = 0;
    int32_t mSinceReLogin = -1;
    tour::HeadlessTap mTap;
};

}  // namespace app
