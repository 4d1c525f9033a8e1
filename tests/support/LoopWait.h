#pragma once
#include <functional>

namespace testsupport {

// Turns the main loop until `done` holds, waiting on running HTTP transfers in
// between. False after `timeoutMs` of real time: a guard against a hang, not a measure.
bool runLoopUntil(const std::function<bool()>& done, int timeoutMs = 10000);

}  // namespace testsupport
