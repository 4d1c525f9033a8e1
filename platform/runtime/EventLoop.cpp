#include "platform/runtime/EventLoop.h"

#include <algorithm>
#include <chrono>

#include "platform/runtime/Trace.h"

namespace runtime {

EventLoop& EventLoop::instance() {
    static EventLoop loop;
    return loop;
}

void EventLoop::post(Task task) {
    if (task) mTasks.push_back(std::move(task));
}

size_t EventLoop::runPending() {
    // Sources may be removed while polling; poll a copy.
    std::vector<Source*> sources = mSources;
    for (Source* s : sources) {
        if (std::find(mSources.begin(), mSources.end(), s) == mSources.end()) continue;
        try {
            s->poll();
        } catch (const std::exception& e) {
            reportUncaught("event loop source", e);
        } catch (...) {
            reportUncaught("event loop source");
        }
    }
    size_t n = mTasks.size();
    size_t ran = 0;
    for (; ran < n && !mTasks.empty(); ++ran) {
        Task t = std::move(mTasks.front());
        mTasks.pop_front();
        try {
            t();
        } catch (const std::exception& e) {
            reportUncaught("event loop task", e);
        } catch (...) {
            reportUncaught("event loop task");
        }
    }
    return ran;
}

bool EventLoop::busy() const {
    return std::any_of(mSources.begin(), mSources.end(), [](const Source* s) { return s->busy(); });
}

void EventLoop::addSource(Source* source) {
    if (std::find(mSources.begin(), mSources.end(), source) == mSources.end()) mSources.push_back(source);
}

void EventLoop::removeSource(Source* source) {
    mSources.erase(std::remove(mSources.begin(), mSources.end(), source), mSources.end());
}

bool EventLoop::runUntil(const std::function<bool()>& done, int timeoutMs) {
    using Steady = std::chrono::steady_clock;
    const auto deadline = Steady::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        runPending();
        if (done()) return true;
        if (Steady::now() >= deadline) return false;
        if (hasPending()) continue;
        Source* waiting = nullptr;
        for (Source* s : mSources)
            if (s->busy()) waiting = s;
        if (!waiting) return done();
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
        waiting->wait(static_cast<int>(std::clamp<long long>(left, 1, 100)));
    }
}

}  // namespace runtime
