/*
 * Polls registered objects and services those with something to deliver, on the calling thread.
 * Each object enters an id-keyed registry when constructed and leaves it when destroyed. A pump
 * notes ids and descriptors, polls, then finds each object again by id, because a freed address
 * may be reused by a new object.
 */
#include "platform/runtime/SocketPump.h"

#include <poll.h>

#include <cstdio>
#include <exception>
#include <map>
#include <vector>

#include "platform/runtime/Timeout.h"

namespace runtime {

namespace {
struct Registry {
    uint64_t nextId = 1;
    std::map<uint64_t, detail::Pollable*> live;
};
// Never destroyed: sockets with static lifetime unregister at exit.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}
}  // namespace

namespace detail {
Pollable::Pollable() : mId(registry().nextId++) { registry().live.emplace(mId, this); }
Pollable::~Pollable() { registry().live.erase(mId); }
}  // namespace detail

int pumpSockets(int waitMs) {
    auto& r = registry();
    std::vector<uint64_t> ids;
    std::vector<pollfd> fds;
    bool pending = false;
    for (auto& [id, p] : r.live) {
        if (p->hasPendingEvent()) pending = true;
        int fd = p->pollFd();
        ids.push_back(id);
        // poll() skips a negative descriptor; its entry keeps fds and ids aligned by index.
        fds.push_back(pollfd{fd, fd >= 0 ? p->pollEvents() : short(0), 0});
    }
    // With nothing registered this returns at once, whatever waitMs is.
    if (ids.empty()) return 0;
    int wait = pending ? 0 : (waitMs > 0 ? waitMs : 0);
    int ready = ::poll(fds.data(), fds.size(), wait);
    if (ready < 0) ready = 0;
    int delivered = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        // A callback may have destroyed or created objects: look each one up again.
        auto it = r.live.find(ids[i]);
        if (it == r.live.end()) continue;
        detail::Pollable* p = it->second;
        short revents = fds[i].fd >= 0 ? fds[i].revents : short(0);
        // Asked again because an earlier handler may have changed this object's state.
        if (revents == 0 && !p->hasPendingEvent()) continue;
        ++delivered;
        try {
            p->service(revents);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "socket event handler failed: %s\n", e.what());
        }
    }
    return delivered;
}

// A timeout that falls due during the socket wait runs only after that wait ends.
void pumpMainLoop(int waitMs) {
    pumpSockets(waitMs);
    runDueTimeouts();
}

}  // namespace runtime
