#pragma once
// Partial: the combo lists come with the village pages' own work.
// The village main window's building combo page.
#include <string>

#include "display/display/Sprite.h"

namespace Module::village::view {

class VillageComboView : public engine::display::Sprite {
public:
    std::string className() const override { return "VillageComboView"; }

    // Redraws the page from the village model.
    void updateInfo() {}
    void updateEffect() {}
    // The page's per-frame step.
    void updateFrame() {}
    // Ends every effect the page shows.
    void hideAllEffect() {}
};

}  // namespace Module::village::view
