#pragma once
// Puts hero growth's controllers into the main screen's step lists; called once
// at start-up.
namespace Module::YingLingNew {

void installHeroGrowthSteps();

}  // namespace Module::YingLingNew
