#pragma once
// What the equipment feature installs at start-up: its two controllers in the
// main screen's controller registry.

namespace Module::Equip {

void installEquip();

}  // namespace Module::Equip
