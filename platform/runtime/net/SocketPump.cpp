#include "platform/runtime/net/SocketPump.h"

#include <poll.h>

#include <exception>
#include <map>
#include <vector>

#include "platform/runtime/system/EventLoop.h"

namespace runtime {

namespace {
struct Registry {
    uint64_t nextId = 1;
    std::map<uint64_t, detail::Pollable*> live;
    int poller = 0;
    // Reused by every pump (the main loop pumps once per turn); a nested pump makes its own.
    std::vector<uint64_t> spareIds;
    std::vector<pollfd> spareFds;
};
// Never destroyed: sockets with static lifetime unregister at exit.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}
}  // namespace

namespace detail {
Pollable::Pollable() : mId(registry().nextId++) {
    auto& r = registry();
    r.live.emplace(mId, this);
    if (r.poller == 0) r.poller = EventLoop::instance().addPoller([] { pumpSockets(0); });
}

Pollable::~Pollable() {
    auto& r = registry();
    r.live.erase(mId);
    if (r.live.empty() && r.poller != 0) {
        EventLoop::instance().removePoller(r.poller);
        r.poller = 0;
    }
}
}  // namespace detail

bool addSocketPolls(std::vector<pollfd>& fds) {
    bool pending = false;
    for (auto& [id, p] : registry().live) {
        if (p->hasPendingEvent()) pending = true;
        const int fd = p->pollFd();
        if (fd >= 0) fds.push_back(pollfd{fd, p->pollEvents(), 0});
    }
    return pending;
}

int pumpSockets(int waitMs) {
    auto& r = registry();
    std::vector<uint64_t> ids = std::move(r.spareIds);
    std::vector<pollfd> fds = std::move(r.spareFds);
    ids.clear();
    fds.clear();
    bool pending = false;
    for (auto& [id, p] : r.live) {
        if (p->hasPendingEvent()) pending = true;
        int fd = p->pollFd();
        ids.push_back(id);
        fds.push_back(pollfd{fd, fd >= 0 ? p->pollEvents() : short(0), 0});
    }
    if (ids.empty()) return 0;
    int wait = pending ? 0 : (waitMs > 0 ? waitMs : 0);
    if (::poll(fds.data(), fds.size(), wait) < 0) return 0;
    int delivered = 0;
    std::exception_ptr failure;
    for (size_t i = 0; i < ids.size(); ++i) {
        // A handler may have destroyed or created sockets: look each one up again.
        auto it = r.live.find(ids[i]);
        if (it == r.live.end()) continue;
        detail::Pollable* p = it->second;
        short revents = fds[i].fd >= 0 ? fds[i].revents : short(0);
        if (revents == 0 && !p->hasPendingEvent()) continue;
        ++delivered;
        // A failing handler does not keep the other sockets waiting; its error
        // reaches the loop afterwards, which reports it.
        try {
            p->service(revents);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    r.spareIds = std::move(ids);
    r.spareFds = std::move(fds);
    if (failure) std::rethrow_exception(failure);
    return delivered;
}

}  // namespace runtime
