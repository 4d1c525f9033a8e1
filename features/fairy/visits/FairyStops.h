#pragma once
// The tour's fairy stops (fairy, fairywear, fairypreview, fairyuplv), registered by the fairy feature's module.
namespace Module::Fairy::visits {

void addTourStops();
// The action stops (FairyActionStops.cpp): fairylocked, fairydrawone, fairypick, fairyon,
// fairyfeed, fairychangebuy, fairychangeshort.
void addActionStops();

}  // namespace Module::Fairy::visits
