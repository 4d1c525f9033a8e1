/*
 * Collects work from other threads and timers from the main thread and runs both in turns. post()
 * fills a locked queue and wakes a sleeper; runPending() takes the queue out whole and runs it
 * without the lock. Timers, pollers and the background count have no lock and belong to the main
 * thread. Emptied lists and timer nodes are kept for the next turn.
 */
#include "platform/runtime/system/EventLoop.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>

#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Clock.h"

namespace runtime {

EventLoop& EventLoop::instance() {
    static EventLoop loop;
    return loop;
}

void EventLoop::post(std::function<void()> fn) {
    {
        std::lock_guard<std::mutex> lock(mPostMutex);
        mPosted.push_back(std::move(fn));
        // Called with the lock held, so the wake must not call post(), hasPosted() or setWake(),
        // which would deadlock. In return, once setWake() has come back the old wake is no longer
        // running.
        if (mWake) mWake();
    }
    mPostSignal.notify_all();
}

std::function<void()> EventLoop::setWake(std::function<void()> wake) {
    std::lock_guard<std::mutex> lock(mPostMutex);
    std::swap(mWake, wake);
    return wake;
}

uint64_t EventLoop::backgroundStarted() {
    ++mBackground;
    return mGeneration;
}

void EventLoop::backgroundFinished(uint64_t generation) {
    // A job from before a reset() must not lower the count of newer ones: started in generation 1
    // and finished in generation 2, it is ignored.
    if (generation == mGeneration && mBackground > 0) --mBackground;
}

bool EventLoop::waitForPost(int ms) { return waitForPostMs(ms); }

bool EventLoop::waitForPostMs(double ms) {
    std::unique_lock<std::mutex> lock(mPostMutex);
    // Returns at once when work is already queued, even if its signal came before the wait. The
    // double keeps fractions of a millisecond.
    return mPostSignal.wait_for(lock, std::chrono::duration<double, std::milli>(std::max(0.0, ms)),
                                [this] { return !mPosted.empty(); });
}

uint32_t EventLoop::setTimeout(std::function<void()> fn, double delayMs) {
    uint32_t id = mNextTimer++;
    // After id 4294967295 the counter wraps to 0, which is skipped.
    if (mNextTimer == 0) mNextTimer = 1;
    // A negative delay counts as zero. Set from a poller or posted callback, such a timer can
    // still run in the same turn, as due timers are gathered after those.
    Timer timer{clock().nowMs() + std::max(0.0, delayMs), std::move(fn)};
    if (mSpareTimerNodes.empty()) {
        mTimers[id] = std::move(timer);
        return id;
    }
    auto node = std::move(mSpareTimerNodes.back());
    mSpareTimerNodes.pop_back();
    // A map key can be changed only while its node is outside the map, which is what allows the
    // reuse.
    node.key() = id;
    node.mapped() = std::move(timer);
    mTimers.insert(std::move(node));
    return id;
}

void EventLoop::clearTimeout(uint32_t id) {
    // An id that has run, was cleared or never existed yields an empty node, so clearing it does
    // nothing.
    if (auto node = mTimers.extract(id)) keepTimerNode(std::move(node));
}

void EventLoop::keepTimerNode(std::map<uint32_t, Timer>::node_type node) {
    constexpr size_t kMaxSpareNodes = 64;
    node.mapped().fn = nullptr;  // what the callback holds goes now
    if (mSpareTimerNodes.size() < kMaxSpareNodes) mSpareTimerNodes.push_back(std::move(node));
}

int EventLoop::addPoller(std::function<void()> poll) {
    int id = mNextPoller++;
    mPollers[id] = std::move(poll);
    return id;
}

void EventLoop::removePoller(int id) { mPollers.erase(id); }

size_t EventLoop::runPending() {
    size_t ran = 0;
    auto guarded = [&](const std::function<void()>& fn) {
        ++ran;
        guard("a main-loop callback", fn);
    };

    // Lists are reused from turn to turn (a nested turn simply makes its own), so
    // an idle turn allocates nothing.
    std::vector<int> pollerIds = std::move(mSparePollerIds);
    pollerIds.clear();
    // The ids are copied because a poller may add or remove others: removed ones are skipped
    // below, added ones wait a turn.
    for (const auto& [id, fn] : mPollers) pollerIds.push_back(id);
    for (int id : pollerIds) {
        auto it = mPollers.find(id);
        if (it == mPollers.end()) continue;
        auto fn = it->second;  // the poller may remove itself
        guarded(fn);
    }
    const size_t polled = pollerIds.size();
    mSparePollerIds = std::move(pollerIds);

    std::vector<std::function<void()>> posted = std::move(mSparePosted);
    {
        std::lock_guard<std::mutex> lock(mPostMutex);
        // The swap keeps the lock short and lets callbacks post without deadlock; what they post
        // lands in mPosted for the next turn.
        posted.swap(mPosted);
    }
    for (auto& fn : posted) guarded(fn);
    // Frees what the callbacks captured now instead of holding it until the next turn.
    posted.clear();
    mSparePosted = std::move(posted);

    // Due timers in order of due time, then creation; ones added now wait a turn.
    double now = clock().nowMs();
    std::vector<std::pair<double, uint32_t>> due = std::move(mSpareDue);
    due.clear();
    for (const auto& [id, t] : mTimers)
        if (t.due <= now) due.emplace_back(t.due, id);
    // Collected in id order, so ties keep creation order; a plain sort needs no buffer.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && a.second < b.second);
    });
    for (const auto& [when, id] : due) {
        auto node = mTimers.extract(id);
        if (!node) continue;  // cleared by an earlier callback
        // Taken out first, since keepTimerNode clears the callback. Giving the node back before
        // the call lets a callback that re-arms itself reuse it.
        auto fn = std::move(node.mapped().fn);
        keepTimerNode(std::move(node));
        guarded(fn);
    }
    due.clear();
    mSpareDue = std::move(due);
    return ran - polled;
}

double EventLoop::msToNextTimer(double nowMs) const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& entry : mTimers) next = std::min(next, entry.second.due);
    return std::max(0.0, next - nowMs);
}

bool EventLoop::hasPosted() {
    std::lock_guard<std::mutex> lock(mPostMutex);
    return !mPosted.empty();
}

size_t EventLoop::runUntilIdle(size_t maxTurns) {
    size_t total = 0;
    for (size_t i = 0; i < maxTurns; ++i) {
        size_t n = runPending();
        total += n;
        if (n > 0) continue;
        // A job that never delivers within this guard is a hang, not something to wait out.
        if (mBackground == 0 || !waitForPost(10000)) break;
    }
    return total;
}

// Timer and poller ids go on counting, so an id kept from before cannot hit a newer timer or
// poller.
void EventLoop::reset() {
    {
        std::lock_guard<std::mutex> lock(mPostMutex);
        mPosted.clear();
    }
    mTimers.clear();
    mPollers.clear();
    mBackground = 0;
    ++mGeneration;
}

uint32_t setTimeout(std::function<void()> fn, double delayMs) {
    return EventLoop::instance().setTimeout(std::move(fn), delayMs);
}

void clearTimeout(uint32_t id) { EventLoop::instance().clearTimeout(id); }

}  // namespace runtime
