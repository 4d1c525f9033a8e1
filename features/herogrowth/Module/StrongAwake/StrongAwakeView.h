#pragma once
// Partial: it has no buttons yet; the growth feature completes it.
// The hint on how to grow stronger, shown over a lost dungeon's result.
#include <string>

#include "display/display/Sprite.h"

namespace Module::StrongAwake {

class StrongAwakeView : public engine::display::Sprite {
public:
    // Fills the hint for the player's level.
    void updateInfo() {}
    std::string className() const override { return "StrongAwakeView"; }
};

}  // namespace Module::StrongAwake
