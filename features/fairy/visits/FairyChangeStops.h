#pragma once
// The tour's points-exchange stop (fairychange), registered by the fairy feature's module.
namespace Module::Fairy::visits {

void addChangeTourStops();

}  // namespace Module::Fairy::visits
