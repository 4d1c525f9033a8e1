#pragma once
// The main loop's queue: completions of sockets, HTTP and files, one-shot timers
// (setTimeout) and per-turn pollers all run here, on the main thread, never from
// another thread into game code. The frame loop calls runPending() every turn;
// tests call it directly after stepping the clock.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace runtime {

class EventLoop {
public:
    static EventLoop& instance();

    // Runs `fn` on a later turn. Safe to call from any thread.
    void post(std::function<void()> fn);

    // One-shot timer on the injectable clock; ids start at 1 and are never 0.
    uint32_t setTimeout(std::function<void()> fn, double delayMs);
    void clearTimeout(uint32_t id);

    // Called once per turn before posted work (sockets and HTTP poll their handles here).
    int addPoller(std::function<void()> poll);
    void removePoller(int id);

    // One turn: pollers, then the work posted before this turn, then timers that
    // are due. Work posted during the turn waits for the next one. Returns the
    // number of callbacks run. An exception from a callback is reported
    // (runtime::reportCaught) and the turn goes on.
    size_t runPending();

    // Turns until nothing is posted, no timer is due and no background job is
    // outstanding (tests); bounded. Waits on the queue, never sleeps, while a
    // background job has not delivered yet.
    size_t runUntilIdle(size_t maxTurns = 1000);

    // Background jobs (BackgroundWork) started and not yet delivered on this loop.
    // Main thread only: a job counts from its start until its completion runs.
    uint64_t backgroundStarted();
    void backgroundFinished(uint64_t generation);
    size_t backgroundPending() const { return mBackground; }
    // Blocks until something is posted or `ms` pass; true when work is waiting.
    bool waitForPost(int ms);
    bool waitForPostMs(double ms);
    // Called (from the posting thread) on every post, so a backend sleeping in its
    // own wait (a window's event wait) wakes for the work; empty to stop. Returns
    // the wake it replaces, so a wait that sets its own for a while can put it back.
    std::function<void()> setWake(std::function<void()> wake);

    size_t pendingTimers() const { return mTimers.size(); }
    // Milliseconds from `nowMs` until the earliest timer is due (0 when one is
    // due, infinity when none is set), and whether work is posted: the loop sleeps
    // no longer than that, so a short timeout is not stretched to a whole frame.
    double msToNextTimer(double nowMs) const;
    bool hasPosted();
    // Drops every posted callback, timer and poller (tests).
    void reset();

private:
    EventLoop() = default;

    struct Timer {
        double due;
        std::function<void()> fn;
    };
    std::mutex mPostMutex;
    std::condition_variable mPostSignal;
    std::vector<std::function<void()>> mPosted;
    std::function<void()> mWake;  // under mPostMutex
    size_t mBackground = 0;
    uint64_t mGeneration = 1;  // reset() makes jobs started before it count for nothing
    std::vector<std::function<void()>> mSparePosted;
    std::vector<int> mSparePollerIds;
    std::map<uint32_t, Timer> mTimers;  // by id: equal due times run in creation order
    // Nodes of run or cleared timers, reused by the next ones: a timer that re-arms
    // itself every frame allocates nothing.
    std::vector<std::map<uint32_t, Timer>::node_type> mSpareTimerNodes;
    std::vector<std::pair<double, uint32_t>> mSpareDue;
    void keepTimerNode(std::map<uint32_t, Timer>::node_type node);
    uint32_t mNextTimer = 1;
    std::map<int, std::function<void()>> mPollers;
    int mNextPoller = 1;
};

// The runtime's global timer functions.
uint32_t setTimeout(std::function<void()> fn, double delayMs);
void clearTimeout(uint32_t id);

}  // namespace runtime
