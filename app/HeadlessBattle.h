#pragma once
// Plays the battles of a headless run as a player would, each step a
// HeadlessTap: an alert the battle raises (the time-out) is answered with its
// first button, the role's level-up prompt a result brings with its OK; while a battle offers its skill choice it taps
// the automatic-mode button once (the mode then stays on for the program run), or, when the battle shows no such
// button, the first free skill slot; the share card of a hero the result gave is closed first; when the result
// pop-up has settled it hands the screen to `shoot` as "result" (or
// "result-offer" when the mystery-shop offer is on it) and taps its confirm
// button, which leaves the scene. Battles without a result (the opening ones)
// simply end with their scene. Asked to (a tour whose first stop is
// OPENING_LEAVE_STOP), it leaves a new role's first opening battle instead:
// once its hand battle asks for a choice it taps the scene's return button.
//
// Use: call afterFrame after every frame once the player is in the game;
// playing() says whether a battle or its result is up, and battlesPlayed()
// counts the scenes and results that went away since. The app's headless runs
// do this already (main.cpp, after the login) and hold the tour while
// playing(): a tour stop waits for what comes after the battle, it does not
// play it itself.
#include <cstdint>
#include <functional>
#include <string>

#include "mainscreen/Tour/HeadlessTap.h"

namespace engine::core {
class Engine;
}
namespace engine::display {
class DisplayObject;
}

namespace app {

class HeadlessBattle {
public:
    // Frames between the result pop-up settling and its picture.
    static constexpr int32_t PICTURE_FRAMES = 30;
    // The tour stop that leaves the first opening battle by its return button
    // (the tap is this player's, before the main screen): its come rule checks
    // that the main screen's home page took the scene's place and the opening is over.
    static constexpr const char* OPENING_LEAVE_STOP = "openingleave";
    static void installStops();

    void setLeaveOpening(bool leave) { mLeaveOpening = leave; }
    // The return button of the first opening battle was tapped in this run.
    static bool openingLeft() { return sOpeningLeft; }

    void afterFrame(engine::core::Engine& engine, const std::function<void(const std::string&)>& shoot = {});
    // A battle scene or a result pop-up is shown.
    bool playing() const { return mPlaying; }
    // Battles played to their end: scenes closed with no result still up.
    int32_t battlesPlayed() const { return mPlayed; }

private:
    // What to tap this frame, if anything.
    engine::display::DisplayObject* alertButton(engine::core::Engine& engine);
    engine::display::DisplayObject* levelUpButton(engine::core::Engine& engine);
    engine::display::DisplayObject* skillChoice(engine::core::Engine& engine);
    engine::display::DisplayObject* resultButton(engine::core::Engine& engine,
                                                 const std::function<void(const std::string&)>& shoot);

    bool leavingOpening() const;
    engine::display::DisplayObject* openingReturn(engine::core::Engine& engine);

    static inline bool sOpeningLeft = false;
    bool mLeaveOpening = false;
    bool mPlaying = false;
    int32_t mPlayed = 0;
    int32_t mResultFrames = 0;
    int32_t mSlot = 1;
    tour::HeadlessTap mTap;
};

}  // namespace app
