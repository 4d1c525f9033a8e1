#pragma once
// The tour's treasure stops (tstrong, twash, tcompose and the actions), registered by the treasure feature's module.
namespace Module::treasure::visits {

void addTourStops();
// The action stops (TreasureActionStops.cpp): tstrongauto, tstrongfeed, twashdo.
void addActionStops();

}  // namespace Module::treasure::visits
