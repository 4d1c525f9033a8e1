#pragma once
// The tour's reward stops (logincard, logindraw, achievements, levelreward), registered by the rewards feature's
// module.
namespace Module::continueLoginReward::visits {

void addTourStops();

}  // namespace Module::continueLoginReward::visits
