#pragma once
// The tour's hero stops, registered by the hero feature's module.
namespace Module::YingLingNew::visits {

// "bonds", "details" (HeroStops.cpp), then the picker's and the summoning pages'.
void addTourStops();
// "picker", "pick" (PickerStops.cpp).
void addPickerStops();
// "summon", "summonfree", "summonpay", "summonresult" (SummonStops.cpp).
void addSummonStops();

}  // namespace Module::YingLingNew::visits
