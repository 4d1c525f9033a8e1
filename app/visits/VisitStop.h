#pragma once
// One stop of the headless tour (`--visit`): what to tap to get there, what
// shows that it has come, and the stop that must be reached first. Features
// add their stops from files of their own in this folder (VisitStops.cpp
// lists them).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::core {
class Engine;
}
namespace engine::display {
class DisplayObject;
}

namespace app::visits {

struct VisitStop {
    std::string name;
    // Reached before this stop's button is looked for; empty: from anywhere.
    std::string via = {};
    // The object to tap, or nullptr while it is not on the stage.
    std::function<engine::display::DisplayObject*(engine::display::DisplayObject& root)> button;
    // True once the stop's screen has come and stands still.
    std::function<bool()> reached = {};
    // Called every frame while the tour waits for `reached` (a battle to play, say).
    std::function<void(engine::core::Engine&)> whileWaiting = {};
    // The button is a tab of the content area's bar: the bar is swiped while
    // the tab is out of view.
    bool tab = false;
    // Frames a stop may take from its tap to its screen before the tour fails.
    int32_t maxFrames = 600;
};

// Finders and tests the stops share.
engine::display::DisplayObject* bottomButton(engine::display::DisplayObject& root, int32_t number);
engine::display::DisplayObject* homeButton(engine::display::DisplayObject& root, int32_t id);
engine::display::DisplayObject* tabButton(engine::display::DisplayObject& root, int32_t page);
// The content area shows `page` and no page is moving.
bool pageShown(int32_t page);
// The window registered under `key` is open, on the stage, and no window effect runs.
bool windowShown(int32_t key);

// Every stop the tour knows, in the order `--visit` lists them in its help.
const std::vector<VisitStop>& visitStops();
const VisitStop* stopNamed(const std::string& name);

}  // namespace app::visits
