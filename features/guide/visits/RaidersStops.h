#pragma once
// The tour's help-page stops (help, help2, helpinfo, helpequip), registered by
// the guide feature's module.
namespace Module::raiders::visits {

void addTourStops();

}  // namespace Module::raiders::visits
