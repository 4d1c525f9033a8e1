#pragma once
// Tours the game after the login as a player would: each named stop (one of
// tour::VisitStops, which the main screen and the features' modules register)
// has a button, tapped once it has settled (a HeadlessTap). A stop whose
// button lies elsewhere is walked to first, as a player would: back, then
// through the stops of its way (tour::wayTo), each tapped and waited for with
// its own actions, no picture taken. A few frames after the stop's screen has
// come (its pictures in) the screen is handed to `shoot` under the stop's name.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitWalk.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"

namespace engine::core {
class Engine;
}
namespace engine::display {
class DisplayObject;
}
namespace tour {
struct VisitStop;
}

namespace app {

// Counts the frames a reached screen has stood still before its picture: the
// busy spinner off, no request waiting for its answer (a message the server
// does not answer brings the spinner a second later, until the liveness check
// is answered) and the stop's tab where it was (a swiped bar glides to rest).
class StillFrames {
public:
    // One frame; true once `needed` frames in a row were still.
    bool count(bool busy, const runtime::Rectangle& tabPlace, int32_t needed);
    // The busy spinner is on or a request waits for its answer.
    static bool busy();

private:
    int32_t mStill = 0;
    bool mPlaced = false;
    runtime::Rectangle mTabPlace;
};

// The frames a headless run gives a screen to come. A counted run does not
// sleep, so frames spent awaiting the server's answer would run the budget out
// on a loaded machine; they are not counted, up to a cap of real time, so a
// server that never answers still ends the wait.
class ServerPacedWait {
public:
    static constexpr std::chrono::seconds AWAIT_CAP{120};

    void restart() { mFrames = 0, mAwaited = {}, mAwaitStart.reset(); }
    // One frame more; true once more than `budget` frames were counted.
    bool spent(int32_t budget, bool awaitingServer, std::chrono::steady_clock::time_point now);

private:
    int32_t mFrames = 0;
    std::chrono::steady_clock::duration mAwaited{};
    std::optional<std::chrono::steady_clock::time_point> mAwaitStart;
};

class HeadlessVisit {
public:
    // Frames a reached page stands still (StillFrames) before its screen is written.
    static constexpr int32_t PICTURE_FRAMES = 30;

    // The stops of a comma-separated list, added to `stops`, or a walk
    // ("walk:SEED:N", before any stops, which follow its steps) into `walk`; an error text names an
    // unknown stop and every known one. Stops are registered at start-up
    // (app::installBootServices), so a list is read after that.
    static std::string parse(const std::string& list, std::vector<std::string>& stops,
                             std::optional<tour::VisitWalk::Plan>* walk = nullptr);
    // Every registered stop's name, in order, on one line.
    static std::string stopNames();

    // The error a tour ends with when the text table lacked texts the client
    // asked for (every number named), or empty.
    static std::string missingTexts();

    explicit HeadlessVisit(std::vector<std::string> stops, std::optional<tour::VisitWalk::Plan> walk = std::nullopt);

    // Once the login is played, before the first stop: a walk takes its stops
    // for the role the run plays (`newRole`: one made in the run) and they are
    // printed; an error names a listed stop that does not suit the role and
    // the account to use.
    std::string begin(bool newRole);
    // Called after every frame of the game's engine once the login is played.
    void afterFrame(engine::core::Engine& engine, const std::function<void(const std::string&)>& shoot);
    bool done() const { return mBegun && mNext >= mStops.size(); }
    // The stops that came, of how many; the name of the first that did not.
    size_t came() const { return mNext; }
    size_t planned() const { return mStops.size(); }
    std::string next() const { return mNext < mStops.size() ? mStops[mNext] : std::string(); }
    // Set when a stop's button or screen did not come in time (logged).
    bool failed() const { return mFailed; }
    // The stop under way waits for its screen (or takes its picture) while a battle plays.
    bool duringBattle() const;

private:
    enum class Step { Tap, Page, Picture };
    static constexpr int32_t SWIPE_EVERY = 60;
    // Ways back a stop may take when its button will not show, before it fails.
    static constexpr int32_t MAX_BACKS = 6;
    // Frames a button stays covered by another window before the run goes back.
    static constexpr int32_t COVERED_FRAMES = 60;
    // Frames a closing stop finds nothing to close before it has come.
    static constexpr int32_t NOTHING_OPEN_FRAMES = 10;
    // The stop under way: the next on the way to the listed one, else that one.
    const tour::VisitStop* underWay() const;
    // The way to the listed stop from where the run stands.
    void plan(const tour::VisitStop& listed, engine::display::DisplayObject& root);
    // The listed stop's button will not show where the run stands: back, then
    // planned again. False when no way back is left.
    bool goBack();
    void swipeTabs(engine::core::Engine& engine, bool rightwards);
    // The stop's own tap landed: its action notes what it changes, its screen is waited for.
    void landed(const tour::VisitStop& stop);
    // The mask of a locked tip that covers `target` (which is neither the mask nor in the tip).
    static engine::display::DisplayObject* tipInTheWay(const engine::display::DisplayObject* target);

    std::vector<std::string> mStops;
    std::optional<tour::VisitWalk::Plan> mWalk;
    bool mBegun = false;
    size_t mNext = 0;
    Step mStep = Step::Tap;
    int32_t mFrames = 0;
    ServerPacedWait mWait;  // restarted with mFrames
    bool mFailed = false;
    // The stops still to take on the way to the listed one, next first.
    std::vector<const tour::VisitStop*> mWay;
    bool mPlanned = false;
    bool mReplan = false;
    int32_t mBacks = 0;
    int32_t mCovered = 0;
    int32_t mNothingOpen = 0;
    tour::HeadlessTap mTap;
    StillFrames mStill;
    bool mSwiping = false;
    runtime::Point mSwipeFrom, mSwipeTo;
};

}  // namespace app
