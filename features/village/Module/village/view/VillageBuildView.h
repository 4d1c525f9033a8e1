#pragma once
// Partial: the grid of positions, the buildings, their effects and moves come with the village pages' own work.
// The village main window's building grid page.
#include <string>

#include "display/display/Sprite.h"

namespace Module::village::view {

class VillageBuildView : public engine::display::Sprite {
public:
    std::string className() const override { return "VillageBuildView"; }

    // Redraws the page from the village model.
    void updateInfo() {}
    void updateEffect() {}
    // The page's per-frame step.
    void updateFrame() {}
    // Ends every effect the page shows.
    void hideAllEffect() {}
};

}  // namespace Module::village::view
