#pragma once
// Puts the item feature's reset and first requests into the main screen's step
// lists (the program calls it once at start-up).
namespace Module::Item {

void installMainScreenSteps();

}  // namespace Module::Item
