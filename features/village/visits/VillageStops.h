#pragma once
// The tour's village stop (village), registered by the village feature's module.
namespace Module::village::visits {

void addTourStops();

}  // namespace Module::village::visits
