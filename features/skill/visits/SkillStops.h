#pragma once
// The tour's skill and talent stops (skills, skilllead, talent, talentpreview),
// registered by the skill feature's module.
namespace Module::skill::visits {

void addTourStops();

}  // namespace Module::skill::visits
