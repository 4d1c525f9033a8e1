#pragma once
// The hint on how to grow stronger, shown over a lost dungeon's result. Partial:
// it has no buttons yet; the growth feature completes it.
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
