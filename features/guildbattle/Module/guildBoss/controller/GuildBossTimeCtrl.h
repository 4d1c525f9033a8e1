#pragma once
// The guild boss's countdown clock: while started it ticks on the engine's
// juggler, at most every 0.1 s, and each tick hands every format listener its
// remaining time as text and calls the workers whose interval in ticks has
// come round. Listeners and workers are keyed by their delegate; a tick runs
// over a snapshot, so entries added or removed during it are safe.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::guildBoss::controller {

class GuildBossTimeCtrl : public engine::animation::IAnimatable,
                          public std::enable_shared_from_this<GuildBossTimeCtrl> {
    VELMORA_SINGLETON(GuildBossTimeCtrl, Shared, getInstance, Account)
public:
    using Listener = runtime::Delegate<const std::string&>;
    using Worker = runtime::Delegate<>;

    static constexpr int32_t HH_MM_SS = 0;
    static constexpr int32_t MM_SS = 1;
    static constexpr int32_t SS = 2;
    static constexpr double TICK_SECONDS = 0.1;

    GuildBossTimeCtrl();
    ~GuildBossTimeCtrl() override;
    // The clock when one exists, without making it (teardown).
    static std::shared_ptr<GuildBossTimeCtrl> current() { return ::common::Singleton<GuildBossTimeCtrl>::slot(); }
    // Leaves the juggler.
    void dispose();

    void advanceTime(double passed) override;
    void start();
    void stop();
    bool running() const { return mOnJuggler.active(); }

    // The end time given to the removal is not used.
    void removeFormatTimeListener(double endTime, const Listener& listener);
    void addFormatTimeListener(double endTime, const Listener& listener, int32_t formatType);
    // Remaining time from the server clock to `endTime` (server seconds).
    static std::string getEndFormatStr(double endTime, int32_t formatType);
    // Every `interval` ticks (0: every tick).
    void addTimeWorker(int32_t interval, const Worker& worker);
    void removeTimeWorker(const Worker& worker);
    // Drops every entry whose delegate is bound to `receiver` (a screen going away).
    void removeReceiver(const void* receiver);

    int32_t frame() const { return _frame; }
    size_t listenerCount() const;
    size_t workerCount() const;

private:
    struct FormatEntry {
        Listener listener;
        double endTime = 0;
        int32_t formatType = HH_MM_SS;
        bool removed = false;
    };
    struct WorkerEntry {
        Worker worker;
        int32_t interval = 0;
        bool removed = false;
    };

    double _currentTime = 0;
    double _lastExcuteTime = 0;
    int32_t _frame = 0;
    std::vector<std::shared_ptr<FormatEntry>> _formatTimerDic;
    std::vector<std::shared_ptr<WorkerEntry>> _timeWorkerDic;
    // Reused by every tick, so a steady tick allocates nothing.
    std::vector<std::shared_ptr<FormatEntry>> mListenerSnapshot;
    std::vector<std::shared_ptr<WorkerEntry>> mWorkerSnapshot;
    runtime::Subscription mOnJuggler;
};

}  // namespace Module::guildBoss::controller
