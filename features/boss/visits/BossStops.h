#pragma once
// The tour's boss trial stops (bosstrial, bossdrop, bossfight), registered by
// the boss feature's module.
namespace Module::bosstest::visits {

void addTourStops();

}  // namespace Module::bosstest::visits
