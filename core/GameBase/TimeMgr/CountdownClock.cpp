/*
 * Turns juggler time into ticks of a little over a tenth of a second and, on each one, serves the
 * countdown listeners first and the workers second. The juggler holds a small step object that
 * points back to the clock, so the clock can die first. Entries are shared between the main lists
 * and the snapshot a tick walks; the live flag tells a running tick that an entry has been removed
 * meanwhile. Remaining time comes from the server clock, while the tick rhythm comes from the
 * juggler.
 */
#include "core/GameBase/TimeMgr/CountdownClock.h"

#include <algorithm>
#include <cmath>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "platform/runtime/lang/Convert.h"

namespace GameBase::TimeMgr {

namespace {

// Holds the clock for the juggler without keeping the singleton alive.
struct Step : engine::animation::IAnimatable {
    explicit Step(CountdownClock* owner) : owner(owner) {}
    void advanceTime(double seconds) override {
        if (owner) owner->advanceTime(seconds);
    }
    CountdownClock* owner;
};

// Pads 0 to 9 to two digits and writes other values in full, so 7 gives "07" and 123 gives "123".
// It appends straight to the string to avoid a temporary one.
void appendTwo(std::string& out, int32_t n) {
    if (n >= 0 && n <= 9) {
        out += '0';
        out += static_cast<char>('0' + n);
        return;
    }
    char digits[12];
    int len = 0;
    // Widened to 64 bits before the sign change, because the lowest int32 has no positive
    // counterpart in 32 bits.
    uint32_t v = n < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(n)) : static_cast<uint32_t>(n);
    do {
        digits[len++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (n < 0) out += '-';
    while (len > 0) out += digits[--len];
}

}  // namespace

CountdownClock::CountdownClock() : mStep(std::make_shared<Step>(this)) {
    mListenerSnapshot.reserve(32);
    mWorkerSnapshot.reserve(8);
}

CountdownClock::~CountdownClock() {
    // Cleared before cancelling: whoever still holds the step then calls into nothing instead of a
    // destroyed clock.
    static_cast<Step*>(mStep.get())->owner = nullptr;
    mOnJuggler.cancel();
}

void CountdownClock::clearEntries() {
    // Clearing the lists alone would not stop a tick in progress, whose snapshot still holds these
    // entries.
    for (auto& entry : mListeners) entry->live = false;
    for (auto& entry : mWorkers) entry->live = false;
    mListeners.clear();
    mWorkers.clear();
}

void CountdownClock::start(engine::animation::Juggler* juggler) {
    // A second start changes nothing, even with another juggler; stop first to move the clock.
    if (mOnJuggler.active()) return;
    if (!juggler) juggler = engine::core::Engine::juggler();
    // With no engine juggler yet the clock stays stopped without an error, so running() tells
    // whether start took effect.
    if (!juggler) return;
    mOnJuggler = juggler->add(mStep);
}

void CountdownClock::stop() { mOnJuggler.cancel(); }

void CountdownClock::addFormatTimeListener(double endTime, const Listener& listener, int32_t formatType) {
    for (auto& entry : mListeners)
        if (entry->fn == listener) {
            entry->fn = listener;
            entry->endTime = endTime;
            entry->formatType = formatType;
            // Seconds left are never negative, so -1 matches no real value and forces the next
            // tick to rebuild the text in the new format and for the new end time.
            entry->shownLeft = -1;
            return;
        }
    auto entry = std::make_shared<ListenerEntry>();
    entry->fn = listener;
    entry->endTime = endTime;
    entry->formatType = formatType;
    mListeners.push_back(std::move(entry));
    if (mListenerSnapshot.capacity() < mListeners.size()) mListenerSnapshot.reserve(mListeners.size() * 2);
}

void CountdownClock::removeFormatTimeListener(double, const Listener& listener) {
    auto it = std::find_if(mListeners.begin(), mListeners.end(), [&](const auto& e) { return e->fn == listener; });
    if (it == mListeners.end()) return;
    (*it)->live = false;
    mListeners.erase(it);
}

void CountdownClock::addTimeWorker(int32_t interval, const Worker& worker) {
    for (auto& entry : mWorkers)
        if (entry->fn == worker) {
            entry->fn = worker;
            entry->interval = std::max(0, interval);
            return;
        }
    auto entry = std::make_shared<WorkerEntry>();
    entry->fn = worker;
    entry->interval = std::max(0, interval);
    mWorkers.push_back(std::move(entry));
    if (mWorkerSnapshot.capacity() < mWorkers.size()) mWorkerSnapshot.reserve(mWorkers.size() * 2);
}

void CountdownClock::removeTimeWorker(const Worker& worker) {
    auto it = std::find_if(mWorkers.begin(), mWorkers.end(), [&](const auto& e) { return e->fn == worker; });
    if (it == mWorkers.end()) return;
    (*it)->live = false;
    mWorkers.erase(it);
}

void CountdownClock::removeReceiver(const void* receiver) {
    std::erase_if(mListeners, [&](const std::shared_ptr<ListenerEntry>& e) {
        if (e->fn.receiver() != receiver) return false;
        e->live = false;
        return true;
    });
    std::erase_if(mWorkers, [&](const std::shared_ptr<WorkerEntry>& e) {
        if (e->fn.receiver() != receiver) return false;
        e->live = false;
        return true;
    });
}

bool CountdownClock::hasFormatTimeListener(const Listener& listener) const {
    return std::any_of(mListeners.begin(), mListeners.end(), [&](const auto& e) { return e->fn == listener; });
}

bool CountdownClock::hasTimeWorker(const Worker& worker) const {
    return std::any_of(mWorkers.begin(), mWorkers.end(), [&](const auto& e) { return e->fn == worker; });
}

int32_t CountdownClock::secondsLeft(double endTime, double nowMs) {
    // The end time is in seconds and the current time in milliseconds. The current time loses its
    // fraction first: end 100 at 98700 ms gives 100 - 98 = 2, not 1.
    const double left = endTime - std::trunc(nowMs / 1000.0);
    const int32_t whole = runtime::toInt32(left);
    return whole < 0 ? 0 : whole;
}

void CountdownClock::formatInto(std::string& out, int32_t left, int32_t formatType) {
    // For 3725 seconds h is 1, m is 2 and s is 5, which gives "01:02:05". MM_SS shows "02:05" and
    // SS shows "05": the larger units are dropped, not carried over. Any other format value gets
    // the full form.
    const int32_t h = left / 3600;
    const int32_t m = (left - h * 3600) / 60;
    const int32_t s = left % 60;
    out.clear();
    if (formatType == SS) {
        appendTwo(out, s);
    } else if (formatType == MM_SS) {
        appendTwo(out, m);
        out += ':';
        appendTwo(out, s);
    } else {
        appendTwo(out, h);
        out += ':';
        appendTwo(out, m);
        out += ':';
        appendTwo(out, s);
    }
}

std::string CountdownClock::getEndFormatStr(double endTime, int32_t formatType) {
    std::string out;
    formatInto(out, secondsLeft(endTime, GameBase::TimeMgr::TimeMgr::getInstance()->serverTime()), formatType);
    return out;
}

void CountdownClock::advanceTime(double seconds) {
    _currentTime += seconds;
    // The rhythm restarts at the current time and any excess is dropped. With steps of 0.06 s the
    // first tick comes at 0.12 and the next at 0.24. One long step gives a single tick, with no
    // catching up.
    if (!(_currentTime - _lastExcuteTime > TICK_SECONDS)) return;
    _lastExcuteTime = _currentTime;
    ++_frame;
    tick();
}

void CountdownClock::tick() {
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    mListenerSnapshot.assign(mListeners.begin(), mListeners.end());
    for (const auto& entry : mListenerSnapshot) {
        // An earlier callback in this tick may have removed the entry after the snapshot was
        // taken.
        if (!entry->live || !entry->fn) continue;
        const int32_t left = secondsLeft(entry->endTime, now);
        if (left != entry->shownLeft) {
            entry->shownLeft = left;
            formatInto(entry->text, left, entry->formatType);
        }
        // The callback may replace or remove this very entry: it gets its own text.
        auto keep = entry;
        // Called on every tick, even when the text is the same as last time.
        keep->fn(keep->text);
    }
    // Lets go of removed entries now rather than at the next tick, while the vector keeps its
    // capacity.
    mListenerSnapshot.clear();
    // Taken after the listeners have run, so a worker that a listener has just added or removed
    // already counts in this tick.
    mWorkerSnapshot.assign(mWorkers.begin(), mWorkers.end());
    for (const auto& entry : mWorkerSnapshot) {
        if (!entry->live || !entry->fn) continue;
        // The zero test must come first, since the remainder by 0 is undefined. The tick count is
        // shared: a worker with interval 5 added after tick 7 first runs at tick 10.
        if (entry->interval == 0 || _frame % entry->interval == 0) entry->fn();
    }
    mWorkerSnapshot.clear();
}

}  // namespace GameBase::TimeMgr
