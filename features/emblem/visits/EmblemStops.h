#pragma once
// The tour's emblem stops (emblem, emblemstrong, emblemtip), registered by the emblem feature's module.
namespace Module::emblem::visits {

void addTourStops();

}  // namespace Module::emblem::visits
