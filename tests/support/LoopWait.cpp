/*
 * Drives the main loop from a test by alternating a round of pending work with a check of the
 * caller's condition.
 */
#include "tests/support/LoopWait.h"

#include <chrono>

#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/net/SocketPump.h"
#include "platform/runtime/net/URLLoader.h"

namespace testsupport {

bool runLoopUntil(const std::function<bool()>& done, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        runtime::EventLoop::instance().runPending();
        if (done()) return true;
        // The condition is tested before the deadline, so a timeout of 0 still gives one round of
        // work and one check.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        if (runtime::URLLoader::transfersRunning())
            runtime::URLLoader::waitForNetwork(20);
        else if (runtime::EventLoop::instance().backgroundPending() > 0)
            runtime::EventLoop::instance().waitForPost(20);
        else
            runtime::pumpSockets(10);  // returns at once without sockets
    }
}

}  // namespace testsupport
