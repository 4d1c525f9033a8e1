/*
 * Holds two lists of timers, with at most one entry per callback in each, fed by two separate
 * drivers. onEngineFrame() measures elapsed seconds for the interval timers, while a hook set on
 * the frame clock advances the compensating timers once per logical frame. Both passes walk a
 * snapshot, so a callback may add or remove timers while one runs. Removal therefore has two
 * halves: the entry is marked cancelled, which a running pass checks, and it leaves its list.
 */
#include "services/common/Time/TimerManage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Time/GlobalEnterFrame.h"
#include "services/common/Time/StageFrameRate.h"

namespace common::Time {

namespace {

// Lives apart from the service so that tokens and the clock's hook can test whether an instance
// exists without creating one.
struct TimerStatics {
    std::unique_ptr<TimerManage> instance;
    int32_t frameRate = 30;
    // NaN means no engine frame has been measured yet.
    double lastFrameTime = std::numeric_limits<double>::quiet_NaN();
};

TimerStatics& timerStatics() {
    static TimerStatics s;
    return s;
}

// Cancels an entry that leaves its list by removal or replacement.
template <class E>
void retire(const std::shared_ptr<E>& e) {
    // A running snapshot may still hold the entry, so this mark is what keeps it from firing; it
    // also turns a later cancel() on its token into a no-op.
    e->detach();
}

// Runs `step` over a snapshot of `list`, taken into `scratch` unless a pass is
// already using it (a callback that drives the timers again).
template <class E, class Step>
void passOver(const std::vector<std::shared_ptr<E>>& list, std::vector<std::shared_ptr<E>>& scratch, bool& busy,
              Step step) {
    // The outer pass is iterating over scratch, and refilling it here would invalidate that loop.
    if (busy) {
        std::vector<std::shared_ptr<E>> own = list;
        for (auto& e : own) step(e);
        return;
    }
    busy = true;
    scratch.assign(list.begin(), list.end());
    for (auto& e : scratch) step(e);
    scratch.clear();
    busy = false;
}

template <class List>
auto findIn(List& list, const TimerManage::Callback& callback) {
    return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->callback == callback; });
}

}  // namespace

struct TimerManage::Normal : runtime::Registration {
    Normal(Callback c, TimerObj t) : callback(std::move(c)), timer(std::move(t)) {}
    void cancel() override {
        if (!markCancelled()) return;
        if (auto& t = timerStatics().instance) t->erase(this);
    }
    void detach() { markCancelled(); }
    Callback callback;
    TimerObj timer;
};

struct TimerManage::Compensate : runtime::Registration {
    Compensate(Callback c, HandlerInfo i) : callback(std::move(c)), info(std::move(i)) {}
    void cancel() override {
        if (!markCancelled()) return;
        if (auto& t = timerStatics().instance) t->erase(this);
    }
    void detach() { markCancelled(); }
    Callback callback;
    HandlerInfo info;
};

TimerManage::TimerManage() = default;

// Matches by address rather than by callback, so a token ends its own entry only and not a newer
// timer of the same callback.
void TimerManage::erase(const runtime::Registration* entry) {
    std::erase_if(_FunctionDict, [entry](const auto& e) { return e.get() == entry; });
    std::erase_if(_CompensateHandleList, [entry](const auto& e) { return e.get() == entry; });
}

TimerManage& TimerManage::getInstance() {
    auto& s = timerStatics();
    if (!s.instance) {
        s.instance.reset(new TimerManage());
        // The hook looks the service up on every call, so a disposed service is never reached.
        GlobalEnterFrame::getInstance().setCompensationTimer([] {
            if (auto& t = timerStatics().instance) t->compensateHandler();
        });
        // Read once per instance: a later change of the stage's rate does not alter it, and
        // disposeInstance() leaves the old value until the next creation.
        s.frameRate = runtime::toInt32(stageFrameRate());
    }
    return *s.instance;
}

// The clock keeps the hook, which then finds no instance and does nothing; the next getInstance()
// sets it again.
void TimerManage::disposeInstance() {
    auto& s = timerStatics();
    s.instance.reset();
    // Otherwise the first frame of the next service would be charged the whole gap since the last
    // one.
    s.lastFrameTime = std::numeric_limits<double>::quiet_NaN();
}

int32_t TimerManage::frameRate() { return timerStatics().frameRate; }

runtime::Subscription TimerManage::Add(int32_t interval, const Callback& callback, const runtime::Value& param) {
    auto entry = std::make_shared<Normal>(callback, TimerObj{static_cast<double>(interval), 0, param});
    runtime::Subscription token(entry);
    auto it = findIn(_FunctionDict, callback);
    if (it != _FunctionDict.end()) {
        retire(*it);
        *it = std::move(entry);
    } else {
        _FunctionDict.push_back(std::move(entry));
    }
    return token;
}

void TimerManage::Remove(const Callback& callback) {
    if (auto it = findIn(_FunctionDict, callback); it != _FunctionDict.end()) {
        retire(*it);
        _FunctionDict.erase(it);
    }
    if (auto it = findIn(_CompensateHandleList, callback); it != _CompensateHandleList.end()) {
        retire(*it);
        _CompensateHandleList.erase(it);
    }
}

void TimerManage::RemoveAllOf(const void* receiver) {
    // Null names no owner, so it must not be matched against unbound callbacks.
    if (!receiver) return;
    auto bound = [receiver](const auto& e) {
        if (e->callback.receiver() != receiver) return false;
        retire(e);
        return true;
    };
    std::erase_if(_FunctionDict, bound);
    std::erase_if(_CompensateHandleList, bound);
}

bool TimerManage::hasNormalTimer(const Callback& callback) const {
    return findIn(_FunctionDict, callback) != _FunctionDict.end();
}

bool TimerManage::hasCompensateTimer(const Callback& callback) const {
    return findIn(_CompensateHandleList, callback) != _CompensateHandleList.end();
}

bool TimerManage::hasTimer(const Callback& callback) const {
    return hasNormalTimer(callback) || hasCompensateTimer(callback);
}

const TimerObj* TimerManage::normalTimer(const Callback& callback) const {
    auto it = findIn(_FunctionDict, callback);
    return it == _FunctionDict.end() ? nullptr : &(*it)->timer;
}

const TimerManage::HandlerInfo* TimerManage::compensateTimer(const Callback& callback) const {
    auto it = findIn(_CompensateHandleList, callback);
    return it == _CompensateHandleList.end() ? nullptr : &(*it)->info;
}

// An existing timer keeps its interval, parameter and count, and the new values are ignored,
// unlike Add(), which replaces.
runtime::Subscription TimerManage::addWithCompensate(int32_t interval, const Callback& callback,
                                                     const runtime::Value& param) {
    if (auto it = findIn(_CompensateHandleList, callback); it != _CompensateHandleList.end())
        return runtime::Subscription(*it);
    auto entry = std::make_shared<Compensate>(callback, createHandlerInfo(interval, param));
    _CompensateHandleList.push_back(entry);
    return runtime::Subscription(entry);
}

// At 30 frames per second 100 ms gives 3 frames and 50 ms gives 1.5, rounded to 2. An interval of
// 10 ms gives 0.3, so 0, and compensateHandler() then fires on every logical frame, as it would
// for 1.
TimerManage::HandlerInfo TimerManage::createHandlerInfo(int32_t interval, const runtime::Value& param) const {
    HandlerInfo info;
    // Math.round: a half goes up.
    info.totalFrame = runtime::toInt32(std::floor(static_cast<double>(interval) * timerStatics().frameRate / 1000.0 + 0.5));
    info.curFrame = 0;
    info.param = param;
    return info;
}

void TimerManage::newFrameHandler(double seconds) {
    // Timers added by a callback wait for the next frame; removed ones are skipped at once.
    passOver(_FunctionDict, _normalPass, _inNormalPass, [seconds](const std::shared_ptr<Normal>& entry) {
        if (entry->cancelled()) return;
        TimerObj& t = entry->timer;
        t.Passed += seconds * 1000;
        // With a 100 ms interval and 40 ms frames the sum runs 40, 80, 120: it fires on the third
        // frame and the extra 20 ms are lost.
        if (t.Passed < t.Interval) return;
        // Reset before the call, so a callback that drives the timers again does not fire itself
        // at once.
        t.Passed = 0;
        // The entry is held (and its callback never replaced) for the call, so
        // the callback is called in place: a copy would allocate every frame.
        const std::shared_ptr<Normal> held = entry;
        // A falsy parameter such as 0 or false reaches the callback as an empty Value;
        // compensating timers drop only null and undefined.
        runtime::Value param = t.Param.toBoolean() ? t.Param : runtime::Value();
        runtime::guard("an interval timer", [&] { held->callback(param); });
    });
}

void TimerManage::compensateHandler() {
    passOver(_CompensateHandleList, _compensatePass, _inCompensatePass, [](const std::shared_ptr<Compensate>& entry) {
        if (entry->cancelled()) return;
        HandlerInfo& info = entry->info;
        info.curFrame += 1;
        if (info.curFrame < info.totalFrame) return;
        info.curFrame = 0;
        const std::shared_ptr<Compensate> held = entry;
        runtime::Value param = info.param.isNullish() ? runtime::Value() : info.param;
        runtime::guard("a compensating timer", [&] { held->callback(param); });
    });
}

void TimerManage::onEngineFrame() {
    auto& s = timerStatics();
    double now = runtime::getTimer() * 0.001;
    double elapsed = std::isnan(s.lastFrameTime) ? 0 : now - s.lastFrameTime;
    s.lastFrameTime = now;
    getInstance().newFrameHandler(elapsed);
}

}  // namespace common::Time
