#pragma once
// The queue of pending completions of the main loop. File reads, HTTP answers and
// decodes complete here, on the main thread, on a later turn than the call that
// started them. The frame loop calls runPending() once per turn; tests call it
// directly (or runUntil() where they wait on loopback I/O).
#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

namespace runtime {

class EventLoop {
public:
    using Task = std::function<void()>;

    // Something that produces completions from outside (HTTP transfers).
    class Source {
    public:
        virtual ~Source() = default;
        // Moves finished work into completions; called at the start of every turn.
        virtual void poll() = 0;
        // Whether work is still outstanding.
        virtual bool busy() const = 0;
        // Blocks until the source has news or `ms` milliseconds passed.
        virtual void wait(int ms) = 0;
    };

    static EventLoop& instance();

    // Queues `task` for a later turn. Tasks run in the order posted.
    void post(Task task);
    // One turn: polls the sources, then runs the tasks queued before this call
    // (tasks they post wait for the next turn). Returns the number of tasks run.
    // An exception escaping a task is reported (Trace.h) and the turn goes on.
    size_t runPending();
    bool hasPending() const { return !mTasks.empty(); }
    bool busy() const;

    void addSource(Source* source);
    void removeSource(Source* source);

    // Runs turns until `done` holds, waiting on busy sources in between. Gives up
    // (returns false) when nothing is pending and no source is busy, or after
    // `timeoutMs` of real time: a guard against a hang, not a measure.
    bool runUntil(const std::function<bool()>& done, int timeoutMs = 10000);
    // Runs turns until nothing is pending and no source is busy.
    bool drain(int timeoutMs = 10000) {
        return runUntil([this] { return !hasPending() && !busy(); }, timeoutMs);
    }

private:
    EventLoop() = default;
    std::deque<Task> mTasks;
    std::vector<Source*> mSources;
};

}  // namespace runtime
