#pragma once
// The tour's summon event stops (callevent, callrank), registered by the
// summon feature's module.
namespace Module::YingLingNew::CallActivity::visits {

void addTourStops();

}  // namespace Module::YingLingNew::CallActivity::visits
