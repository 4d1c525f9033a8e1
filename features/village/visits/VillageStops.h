#pragma once
// The tour's village stops (village, villageselect, villagecombo, villageexp,
// villagetool, villagebuild, villagedun, villageaward),
// registered by the village feature's module.
namespace Module::village::visits {

void addTourStops();
// The action stops (VillageActionStops.cpp): villagelocked, villagefarm, villageclose, villageupgrade, villagedemolish,
// villagenew, villagetoolheld, villagetoolnone, villagetooluse.
void addActionStops();

}  // namespace Module::village::visits
