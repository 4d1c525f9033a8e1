/*
 * Keeps one-shot timeouts in a map from id to absolute due time and callback. runDueTimeouts()
 * repeatedly picks the earliest due entry, removes it and runs it until none is due. The map has
 * no lock, so its users must share a thread.
 */
#include "platform/runtime/Timeout.h"

#include <cstdio>
#include <exception>
#include <map>
#include <utility>

#include "platform/runtime/Clock.h"

namespace runtime {

namespace {
struct Pending {
    double due;
    std::function<void()> fn;
};
struct Registry {
    uint32_t nextId = 1;
    std::map<uint32_t, Pending> byId;
};
// Never destroyed: objects with static lifetime may clear their timeouts at exit.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}
}  // namespace

uint32_t setTimeout(std::function<void()> fn, double delayMs) {
    auto& r = registry();
    uint32_t id = r.nextId++;
    // Unsigned overflow wraps to 0, which is never handed out as an id.
    if (r.nextId == 0) r.nextId = 1;
    // A negative or NaN delay fails the comparison and counts as 0.
    r.byId.emplace(id, Pending{clock().nowMs() + (delayMs > 0 ? delayMs : 0), std::move(fn)});
    return id;
}

void clearTimeout(uint32_t id) { registry().byId.erase(id); }

void runDueTimeouts() {
    auto& r = registry();
    for (;;) {
        double now = clock().nowMs();
        auto best = r.byId.end();
        for (auto it = r.byId.begin(); it != r.byId.end(); ++it) {
            // Strict less-than lets the lower id win a tie: ids 1, 2, 3 due at 20, 10, 10 run as
            // 2, 3, 1.
            if (it->second.due <= now && (best == r.byId.end() || it->second.due < best->second.due)) best = it;
        }
        if (best == r.byId.end()) return;
        auto fn = std::move(best->second.fn);
        // Erased first, so the callback can clear its own id or set new timeouts.
        r.byId.erase(best);
        try {
            if (fn) fn();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "timeout callback failed: %s\n", e.what());
        }
    }
}

double msUntilNextTimeout() {
    auto& r = registry();
    if (r.byId.empty()) return -1;
    double now = clock().nowMs();
    double next = -1;
    for (auto& [id, p] : r.byId) {
        double left = p.due > now ? p.due - now : 0;
        if (next < 0 || left < next) next = left;
    }
    return next;
}

size_t pendingTimeouts() { return registry().byId.size(); }

}  // namespace runtime
