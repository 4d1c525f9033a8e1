#pragma once
// Puts the equipment feature's two controllers into the main screen's
// controller registry and points the dungeon result's reward icons at the
// equipment comparison (the program calls it once at start-up).
namespace Module::Equip {

void installMainScreenSteps();

}  // namespace Module::Equip
