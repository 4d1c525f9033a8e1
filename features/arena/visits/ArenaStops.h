#pragma once
// The arena's stops of the headless tour (`--visit`).
namespace Module::arena::visits {

void addTourStops();

}  // namespace Module::arena::visits
