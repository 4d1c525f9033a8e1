#pragma once
// A countdown clock on the engine's juggler: a tick whenever more than 0.1 s
// of juggler time has passed since the last one; each tick hands every
// countdown listener its text and runs the workers whose interval (in ticks)
// divides the tick count (0: every tick). Listeners and workers are keyed by
// identity (receiver and method); adding one again replaces its entry in
// place. A tick walks a snapshot of the entries, so a callback may add or
// remove any entry; one removed during the tick is not called. A listener's
// text is rebuilt only when its shown seconds change, and into the entry's own
// string, so a steady tick builds no new text. The boss screens' clocks are
// singletons over it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::animation {
class Juggler;
}

namespace GameBase::TimeMgr {

class CountdownClock : public engine::animation::IAnimatable {
public:
    using Listener = runtime::Delegate<const std::string&>;
    using Worker = runtime::Delegate<>;

    static constexpr int32_t HH_MM_SS = 0;
    static constexpr int32_t MM_SS = 1;
    static constexpr int32_t SS = 2;
    static constexpr double TICK_SECONDS = 0.1;

    CountdownClock();
    ~CountdownClock() override;
    CountdownClock(const CountdownClock&) = delete;
    CountdownClock& operator=(const CountdownClock&) = delete;

    // On the engine's juggler, or on `juggler` where given (tests, benchmarks).
    void start(engine::animation::Juggler* juggler = nullptr);
    void stop();
    bool running() const { return mOnJuggler.active(); }
    // Drops every listener and worker.
    void clearEntries();

    // The end time given to the removal is not used.
    void addFormatTimeListener(double endTime, const Listener& listener, int32_t formatType);
    void removeFormatTimeListener(double endTime, const Listener& listener);
    // Every `interval` ticks (0 or less: every tick).
    void addTimeWorker(int32_t interval, const Worker& worker);
    void removeTimeWorker(const Worker& worker);
    // Drops every entry whose delegate is bound to `receiver` (a screen going away).
    void removeReceiver(const void* receiver);
    bool hasFormatTimeListener(const Listener& listener) const;
    bool hasTimeWorker(const Worker& worker) const;
    size_t listenerCount() const { return mListeners.size(); }
    size_t workerCount() const { return mWorkers.size(); }

    // The text of the time left until `endTime` (server seconds) in `formatType`.
    static std::string getEndFormatStr(double endTime, int32_t formatType);
    // Whole seconds left until `endTime` at `nowMs`, never below 0.
    static int32_t secondsLeft(double endTime, double nowMs);
    // Writes the text of `left` seconds in `formatType` into `out`.
    static void formatInto(std::string& out, int32_t left, int32_t formatType);

    void advanceTime(double seconds) override;
    int32_t frame() const { return _frame; }

private:
    struct ListenerEntry {
        Listener fn;
        double endTime = 0;
        int32_t formatType = 0;
        int32_t shownLeft = -1;
        bool live = true;
        std::string text;
    };
    struct WorkerEntry {
        Worker fn;
        int32_t interval = 0;
        bool live = true;
    };
    void tick();

    int32_t _frame = 0;
    double _currentTime = 0;
    double _lastExcuteTime = 0;
    std::vector<std::shared_ptr<ListenerEntry>> mListeners;
    std::vector<std::shared_ptr<WorkerEntry>> mWorkers;
    std::vector<std::shared_ptr<ListenerEntry>> mListenerSnapshot;
    std::vector<std::shared_ptr<WorkerEntry>> mWorkerSnapshot;
    // Holds the clock for the juggler without keeping its owner alive.
    std::shared_ptr<engine::animation::IAnimatable> mStep;
    runtime::Subscription mOnJuggler;
};

}  // namespace GameBase::TimeMgr
