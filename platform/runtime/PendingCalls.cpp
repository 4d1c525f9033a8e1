/*
 * Holds deferred calls in one process-wide first-in, first-out queue that takes no lock.
 */
#include "platform/runtime/PendingCalls.h"

#include <deque>

#include "platform/runtime/UncaughtError.h"

namespace runtime {

namespace {
std::deque<std::function<void()>>& queue() {
    static std::deque<std::function<void()>> q;
    return q;
}
}  // namespace

void PendingCalls::post(std::function<void()> call) {
    if (call) queue().push_back(std::move(call));
}

size_t PendingCalls::runPending() {
    size_t n = queue().size();
    size_t ran = 0;
    // The empty check covers a call that runs clear() while others are still counted in n.
    for (; ran < n && !queue().empty(); ++ran) {
        // Taken off the queue before it runs, so the call may post or clear without destroying
        // itself.
        std::function<void()> call = std::move(queue().front());
        queue().pop_front();
        try {
            call();
        } catch (...) {
            reportUncaughtError("deferred call");
        }
    }
    return ran;
}

size_t PendingCalls::size() { return queue().size(); }

void PendingCalls::clear() { queue().clear(); }

}  // namespace runtime
