#pragma once
// Partial: the mine cards, their captions and awards come with the village pages' own work.
// The village main window's mine expedition page.
#include <string>

#include "display/display/Sprite.h"

namespace Module::village::view {

class VillageDunView : public engine::display::Sprite {
public:
    std::string className() const override { return "VillageDunView"; }

    // Redraws the page from the village model.
    void updateInfo() {}
    void updateEffect() {}
    // The page's per-frame step.
    void updateFrame() {}
    // Ends every effect the page shows.
    void hideAllEffect() {}
};

}  // namespace Module::village::view
