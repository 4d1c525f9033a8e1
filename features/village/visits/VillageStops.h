#pragma once
// The tour's village stops (village, villageselect, villagecombo, villageexp,
// villagetool, villagebuild, villagedun, villageaward),
// registered by the village feature's module.
namespace Module::village::visits {

void addTourStops();

}  // namespace Module::village::visits
