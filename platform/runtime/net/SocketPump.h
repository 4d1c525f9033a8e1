#pragma once
// Polling for the runtime's sockets: every live Socket, ServerSocket and monitor
// probe registers here. While any is registered, the main loop's EventLoop polls
// them once per turn (a poller) and their events are delivered on the main
// thread. Tests that wait for loopback traffic call pumpSockets() with a wait.
#include <poll.h>

#include <cstdint>
#include <vector>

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

// Adds the descriptors pumpSockets() polls, with the events it asks for; true
// when a socket has an event to deliver without waiting.
bool addSocketPolls(std::vector<pollfd>& fds);

}  // namespace runtime
