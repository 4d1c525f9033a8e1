#pragma once
// One stop of the headless tour (`--visit`): what to tap to get there, what
// shows that it has come, and the stop that must be reached first. The main
// screen and the features register theirs in tour::VisitStops; the finders and
// tests below are the ones their stops share.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::core {
class Engine;
}
namespace engine::display {
class DisplayObject;
}

namespace tour {

// The accounts a stop works for, as bits: the sample player's role (the
// settings' account), or a role the run makes (the account "newcomer",
// scripts/run --new-role), whose guild, arena and guide are still to come.
enum Account : uint8_t { SAMPLE_ROLE = 1, NEW_ROLE = 2, ANY_ROLE = SAMPLE_ROLE | NEW_ROLE };

// How a random walk (`--visit walk:SEED:N`) takes a stop.
enum class Walk : uint8_t {
    // Not on walks: the stop needs what one certain stop before it left (a
    // battle's end, a purchase), or uses up or changes for good what the
    // account has.
    No,
    // Opens a window, page or pop-up over the screen it is taken from, which
    // `back` closes again.
    Opens,
    // Shows another side of the page it is taken from (a tab, a choice in a
    // list); `back` leaves the page.
    Stays,
};

struct VisitStop {
    std::string name = {};
    // Reached before this stop's button is looked for; empty: from anywhere.
    std::string via = {};
    // The object to tap, or nullptr while it is not on the stage.
    std::function<engine::display::DisplayObject*(engine::display::DisplayObject& root)> button = {};
    // In place of a tap (a key, say): true once done.
    std::function<bool(engine::core::Engine& engine)> press = {};
    // True once the stop's screen has come and stands still. An action's stop
    // checks here what its tap changed (the purse, the bag, a counter, a
    // record) or the refusal it showed, against what `tapped` noted.
    std::function<bool()> reached = {};
    // Called once, when the stop's own tap (or press) lands: an action notes
    // what it is about to change.
    std::function<void()> tapped = {};
    // A stop that closes something: true while there is nothing open for it to
    // close (the bare home page for `back`, a mail already shut); once that
    // holds a moment, the stop has come without a tap.
    std::function<bool()> nothingToClose = {};
    // Called every frame while the tour waits for `reached` (a battle to play, say).
    std::function<void(engine::core::Engine&)> whileWaiting = {};
    // Checked once the screen has stood still: false while the picture must wait
    // for something passing over it (a word still fading).
    std::function<bool()> pictureWhen = {};
    // The button is a tab of the content area's bar: the bar is swiped while
    // the tab is out of view.
    bool tab = false;
    // Frames a stop may take from its tap to its screen before the tour fails.
    int32_t maxFrames = 600;
    // Waits (whileWaiting, reached) while a battle plays, which otherwise holds
    // the tour: a stop that leaves a battle.
    bool duringBattle = false;
    // Takes its picture while a battle (its result) is still up: a screen shown
    // over the result, which stays until the player leaves it.
    bool pictureDuringBattle = false;
    // The accounts the stop works for (Account bits); a run whose account it
    // does not suit ends before it, naming the account to use.
    uint8_t accounts = SAMPLE_ROLE;
    // How a walk takes it: from the screen of `via` ("home": the home page), or,
    // for a tab without `via`, from any side of the page of `page`.
    Walk walk = Walk::No;
    // The stop whose page this stop's tab belongs to (walks only; the tour taps
    // the tab wherever it stands).
    std::string page = {};
    // The feature table's row (sys_open.xml) that opens what the stop shows; 0:
    // open at every level. A stop that comes before the role has opened it (its
    // own or a `via` stop's) ends the run, naming the level; walks take it only
    // once it is open.
    int32_t feature = 0;
    // The stop shows `feature`'s lock: it suits a role that has not opened it.
    bool locked = false;
};

// The stop whose screen must stand before `stop`'s button shows: its `via`,
// else the stop of the page its tab belongs to (`page`).
const VisitStop* wayBefore(const VisitStop& stop);
// The stops a run taps, in order, to stand where `stop`'s button is from where
// it stands: those of its way (wayBefore, in turn) below the nearest one that
// `stands`, or all of them, from the first (one tapped from anywhere), when
// none does. Empty when the stop is taken where the run stands.
std::vector<const VisitStop*> wayTo(const VisitStop& stop, const std::function<bool(const VisitStop&)>& stands);
// A tap at the middle of `target` would land in another window, pop-up or
// dimming layer laid over it.
bool covered(engine::display::DisplayObject& target);

// The main window's bottom button `number`.
engine::display::DisplayObject* bottomButton(engine::display::DisplayObject& root, int32_t number);
// The home page's button of the given MainBtn id.
engine::display::DisplayObject* homeButton(engine::display::DisplayObject& root, int32_t id);
// The home page's button of the given MainBtn id once it shows within the
// button grid; while it lies below the grid's view, the grid is scrolled to it
// and nothing is returned.
engine::display::DisplayObject* homeButtonInView(engine::display::DisplayObject& root, int32_t id);
// The content area's tab of `page`.
engine::display::DisplayObject* tabButton(engine::display::DisplayObject& root, int32_t page);
// The content area shows `page` and no page is moving.
bool pageShown(int32_t page);
// The screen may be pictured on this frame. The home page, while shown, pulses
// some of its icons (the mystery shop, the reward box, the recharge icon and its
// glow): its pictures wait for the frame that draws them at full strength, so
// every picture of it shows them alike, whatever the pulse's phase on arrival.
bool pictureNow();
// The window registered under `key` is open, on the stage, and no window effect runs.
bool windowShown(int32_t key);
// No module layout is loading and no load batch waits: what a stop shows is built.
bool settled();
// A feature the role has not opened yet (its level below the open level of
// the feature table's row `sys`): the home page's button `homeButton` shows the
// lock's notice and opens nothing. For a new role; walks take it.
VisitStop lockedStop(const char* name, int32_t homeButton, int32_t sys);
// Why the role cannot take `stop` at its level now (its feature, or a `via`
// stop's, not open yet; or open already for a lock's stop); empty when it can.
std::string levelRefusal(const VisitStop& stop);
// A visible text field on the current engine's stage holds `text` (a toast,
// a refusal, a caption that an action changed).
bool textShown(std::string_view text);

}  // namespace tour
