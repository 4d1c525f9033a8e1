#pragma once
// The runtime's one-shot timeouts on the injectable clock. They fire from
// runDueTimeouts(), which the main loop calls every turn (tests call it after
// stepping a ManualClock), never from another thread.
#include <cstdint>
#include <functional>

namespace runtime {

// Calls `fn` once, on the first runDueTimeouts() at or after now + `delayMs`.
// Returns an id for clearTimeout (never 0).
uint32_t setTimeout(std::function<void()> fn, double delayMs);
// Cancels a pending timeout; unknown or fired ids are ignored.
void clearTimeout(uint32_t id);
// Runs every timeout that is due, earliest first (ties in the order they were
// set). A timeout set by a callback for a time already due runs in the same call.
// An exception from a callback is reported on stderr and the others still run.
void runDueTimeouts();
// Milliseconds until the next pending timeout is due (0 when one is due now), or
// a negative number when none is pending.
double msUntilNextTimeout();
// Number of pending timeouts.
size_t pendingTimeouts();

}  // namespace runtime
