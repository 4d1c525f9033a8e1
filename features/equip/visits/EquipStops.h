#pragma once
// The tour's equipment stops (equip, compose), registered by the equip feature's module.
namespace Module::Equip::visits {

void addTourStops();

}  // namespace Module::Equip::visits
