#pragma once
// The tour's stops of the activity points and schedule pages (activepoints,
// schedule), registered by the rewards feature's module.
namespace Module::activeReward::visits {

void addTourStops();

}  // namespace Module::activeReward::visits
