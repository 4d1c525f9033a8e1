#pragma once
// Puts the hero feature's controllers, reset and first requests into the main
// screen's step lists (the program calls it once at start-up).
namespace Module::YingLingNew {

void installMainScreenSteps();

}  // namespace Module::YingLingNew
