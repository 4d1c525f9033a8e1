#pragma once
// Puts this feature's controllers, resets and first requests into the main
// screen's step lists (the program calls it once at start-up).
namespace Module::yingLingExchange {

void installMainScreenSteps();

}  // namespace Module::yingLingExchange
