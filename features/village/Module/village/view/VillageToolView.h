#pragma once
// Partial: the tools and their use come with the village pages' own work.
// The village main window's wood tool page.
#include <string>

#include "display/display/Sprite.h"

namespace Module::village::view {

class VillageToolView : public engine::display::Sprite {
public:
    std::string className() const override { return "VillageToolView"; }

    // Redraws the page from the village model.
    void updateInfo() {}
    void updateEffect() {}
    // The page's per-frame step.
    void updateFrame() {}
    // Ends every effect the page shows.
    void hideAllEffect() {}
};

}  // namespace Module::village::view
