/*
 * Runs timed callbacks off the engine's juggler. start() joins the juggler, which then calls
 * advanceTime(); that gathers the passed time into ticks, and each tick first sends the formatted
 * remaining time to the listeners and then runs the workers that are due. Entries can be added
 * while the clock is stopped and simply wait.
 */
#include "features/guildbattle/Module/guildBoss/controller/GuildBossTimeCtrl.h"

#include <algorithm>
#include <cmath>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"

namespace Module::guildBoss::controller {

namespace {
// 7 becomes "07" and 123 stays "123". n must not be negative; the caller clamps it.
void twoDigits(std::string& out, int64_t n) {
    if (n < 10) out += '0';
    out += std::to_string(n);
}
}  // namespace

GuildBossTimeCtrl::GuildBossTimeCtrl() = default;

GuildBossTimeCtrl::~GuildBossTimeCtrl() { mOnJuggler.cancel(); }

void GuildBossTimeCtrl::dispose() { mOnJuggler.cancel(); }

void GuildBossTimeCtrl::start() {
    if (mOnJuggler.active()) return;
    // Needs the clock to be held by a shared_ptr. Without a juggler it stays stopped, and a later
    // start() tries again.
    if (auto* juggler = engine::core::Engine::juggler()) mOnJuggler = juggler->add(shared_from_this());
}

void GuildBossTimeCtrl::stop() { mOnJuggler.cancel(); }

void GuildBossTimeCtrl::advanceTime(double passed) {
    _currentTime += passed;
    if (!(_currentTime - _lastExcuteTime > TICK_SECONDS)) return;
    // Takes the current time and not the last tick plus TICK_SECONDS, so a long frame gives one
    // tick and missed ticks are not made up.
    _lastExcuteTime = _currentTime;
    ++_frame;
    // Callbacks may add or remove entries, which would upset a loop over the live list. The copy
    // keeps removed entries alive, and their removed flag makes the loop skip them.
    mListenerSnapshot.assign(_formatTimerDic.begin(), _formatTimerDic.end());
    for (const auto& entry : mListenerSnapshot) {
        if (entry->removed || !entry->listener) continue;
        entry->listener(getEndFormatStr(entry->endTime, entry->formatType));
    }
    mWorkerSnapshot.assign(_timeWorkerDic.begin(), _timeWorkerDic.end());
    for (const auto& entry : mWorkerSnapshot) {
        if (entry->removed || !entry->worker) continue;
        // Interval 0 runs on every tick, interval 10 on ticks 10, 20 and 30.
        if (entry->interval == 0 || _frame % entry->interval == 0) entry->worker();
    }
    // The snapshots keep no entry alive between ticks.
    mListenerSnapshot.clear();
    mWorkerSnapshot.clear();
}

// The time is ignored; a listener is matched by equality alone.
void GuildBossTimeCtrl::removeFormatTimeListener(double, const Listener& listener) {
    std::erase_if(_formatTimerDic, [&](const std::shared_ptr<FormatEntry>& e) {
        if (e->listener != listener) return false;
        e->removed = true;
        return true;
    });
}

void GuildBossTimeCtrl::addFormatTimeListener(double endTime, const Listener& listener, int32_t formatType) {
    // Keeps each listener in the list once, so adding it again moves it to the new end time.
    removeFormatTimeListener(endTime, listener);
    auto entry = std::make_shared<FormatEntry>();
    entry->listener = listener;
    entry->endTime = endTime;
    entry->formatType = formatType;
    _formatTimerDic.push_back(std::move(entry));
}

// endTime is in seconds and server time is divided down from milliseconds. With 3725 seconds left
// the result is "01:02:05", as MM_SS "02:05" and as SS "05"; a time already past gives zeros.
std::string GuildBossTimeCtrl::getEndFormatStr(double endTime, int32_t formatType) {
    const double now = std::trunc(GameBase::TimeMgr::TimeMgr::getInstance()->serverTime() / 1000.0);
    int64_t rest = static_cast<int64_t>(std::trunc(endTime - now));
    if (rest < 0) rest = 0;
    const int64_t h = rest / 3600;
    const int64_t m = (rest - h * 3600) / 60;
    const int64_t s = rest % 60;
    std::string out;
    if (formatType == SS) {
        twoDigits(out, s);
    } else if (formatType == MM_SS) {
        twoDigits(out, m);
        out += ':';
        twoDigits(out, s);
    } else {
        twoDigits(out, h);
        out += ':';
        twoDigits(out, m);
        out += ':';
        twoDigits(out, s);
    }
    return out;
}

void GuildBossTimeCtrl::addTimeWorker(int32_t interval, const Worker& worker) {
    removeTimeWorker(worker);
    auto entry = std::make_shared<WorkerEntry>();
    entry->worker = worker;
    // A negative interval becomes 0 and so runs on every tick.
    entry->interval = std::max(0, interval);
    _timeWorkerDic.push_back(std::move(entry));
}

void GuildBossTimeCtrl::removeTimeWorker(const Worker& worker) {
    std::erase_if(_timeWorkerDic, [&](const std::shared_ptr<WorkerEntry>& e) {
        if (e->worker != worker) return false;
        e->removed = true;
        return true;
    });
}

// Drops all entries bound to one object, whatever their method. Marking them removed also stops
// those still waiting in the current tick's copy.
void GuildBossTimeCtrl::removeReceiver(const void* receiver) {
    std::erase_if(_formatTimerDic, [&](const std::shared_ptr<FormatEntry>& e) {
        if (e->listener.receiver() != receiver) return false;
        e->removed = true;
        return true;
    });
    std::erase_if(_timeWorkerDic, [&](const std::shared_ptr<WorkerEntry>& e) {
        if (e->worker.receiver() != receiver) return false;
        e->removed = true;
        return true;
    });
}

size_t GuildBossTimeCtrl::listenerCount() const { return _formatTimerDic.size(); }
size_t GuildBossTimeCtrl::workerCount() const { return _timeWorkerDic.size(); }

}  // namespace Module::guildBoss::controller
