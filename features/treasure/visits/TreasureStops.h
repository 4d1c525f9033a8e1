#pragma once
// The tour's treasure stops (tstrong, twash, tcompose), registered by the treasure feature's module.
namespace Module::treasure::visits {

void addTourStops();

}  // namespace Module::treasure::visits
