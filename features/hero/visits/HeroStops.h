#pragma once
// The tour's hero stops, registered by the hero feature's module.
namespace Module::YingLingNew::visits {

// "bonds", "details" (HeroStops.cpp), then the picker's.
void addTourStops();
// "picker", "pick" (PickerStops.cpp).
void addPickerStops();

}  // namespace Module::YingLingNew::visits
