#pragma once
// The tour's gem stops (gem, gemtip, gemcompose), registered by the gem feature's module.
namespace Module::gem::visits {

void addTourStops();

}  // namespace Module::gem::visits
