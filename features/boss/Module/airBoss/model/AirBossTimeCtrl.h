#pragma once
// The world boss's clock on the engine's juggler: a tick whenever more than
// 0.1 s of juggler time has passed since the last one; each tick hands every
// countdown listener its text and runs the workers whose interval (in ticks)
// divides the tick count (0: every tick). Listeners and workers are keyed by
// identity (receiver and method); adding one again replaces its entry. A tick
// walks a snapshot of the entries, so a callback may add or remove any entry;
// one removed during the tick is not called. A listener's text is rebuilt only
// when its shown seconds change, and into the entry's own string, so a steady
// tick builds no new text.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"

namespace engine::animation {
class Juggler;
}

namespace Module::airBoss::model {

class AirBossTimeCtrl : public engine::animation::IAnimatable {
    VELMORA_SINGLETON(AirBossTimeCtrl, Shared, getInstance, Account)
public:
    using Listener = runtime::Delegate<const std::string&>;
    using Worker = runtime::Delegate<>;

    static constexpr int32_t HH_MM_SS = 0;
    static constexpr int32_t MM_SS = 1;
    static constexpr int32_t SS = 2;
    static constexpr double TICK_SECONDS = 0.1;

    AirBossTimeCtrl();
    ~AirBossTimeCtrl() override;
    void dispose();

    // On the engine's juggler, or on `juggler` where given (tests, benchmarks).
    void start(engine::animation::Juggler* juggler = nullptr);
    void stop();
    bool running() const { return mOnJuggler.active(); }

    void addFormatTimeListener(double endTime, const Listener& listener, int32_t formatType);
    void removeFormatTimeListener(double time, const Listener& listener);
    void addTimeWorker(int32_t interval, const Worker& worker);
    void removeTimeWorker(const Worker& worker);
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
    std::shared_ptr<engine::animation::IAnimatable> mStep;
    runtime::Subscription mOnJuggler;
};

}  // namespace Module::airBoss::model
