#pragma once
// Minimal main-loop pump for the runtime's sockets: every live Socket,
// ServerSocket and monitor probe registers here, and pumpSockets() polls them
// without blocking (or up to `waitMs`) and delivers their events on the calling
// thread, which is the main thread. The frame loop calls pumpMainLoop() once per
// turn; tests call it while they wait for loopback traffic.
#include <cstdint>

namespace runtime {

namespace detail {
// Something with a descriptor to poll. Registration lasts for the object's life.
class Pollable {
public:
    Pollable();
    virtual ~Pollable();
    Pollable(const Pollable&) = delete;
    Pollable& operator=(const Pollable&) = delete;

    virtual int pollFd() const = 0;             // -1: nothing to poll now
    virtual short pollEvents() const = 0;       // POLLIN / POLLOUT wanted
    virtual bool hasPendingEvent() const { return false; }  // deliver without waiting
    virtual void service(short revents) = 0;    // deliver what the poll found

private:
    uint64_t mId;
};
}  // namespace detail

// Polls every registered socket once, waiting up to `waitMs` (0: not at all) for
// one to become ready, and delivers the events found. Returns how many objects
// had something to deliver.
int pumpSockets(int waitMs = 0);

// One turn of the main loop's I/O: socket events, then the timeouts that are due.
void pumpMainLoop(int waitMs = 0);

}  // namespace runtime
