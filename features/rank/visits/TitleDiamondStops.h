#pragma once
// The tour's title and diamond ranking stops (titles, titleband, diamondreward,
// diamondrank), registered by the rank feature's module.
namespace Module::title::visits {

void addTourStops();

}  // namespace Module::title::visits
