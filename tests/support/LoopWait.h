#pragma once
#include <functional>

namespace testsupport {

// Turns the main loop (sockets, posted work, due timeouts) until `done` holds,
// waiting in between on running HTTP transfers, on background jobs (file
// reads, decoding) or on the sockets, never
// sleeping. False after `timeoutMs` of real time: a guard against a hang, not a measure.
bool runLoopUntil(const std::function<bool()>& done, int timeoutMs = 10000);

}  // namespace testsupport
