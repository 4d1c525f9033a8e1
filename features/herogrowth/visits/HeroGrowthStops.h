#pragma once
// The tour's hero level-up stops (levelup, levelpicker, levelhero), registered by the herogrowth feature's module.
namespace Module::YingLingNew::YLShengJi::visits {

void addTourStops();

}  // namespace Module::YingLingNew::YLShengJi::visits
