#pragma once
// The tour's hero growth stops (levelup, levelpicker, levelhero, breakthrough,
// jobchange, advance), registered by the herogrowth feature's module.
namespace Module::YingLingNew::YLShengJi::visits {

void addTourStops();

}  // namespace Module::YingLingNew::YLShengJi::visits
