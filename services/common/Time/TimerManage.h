#pragma once
// The timer service. Interval timers gather the real time of the engine's frames
// and fire once the sum reaches their interval (at most once per engine frame,
// the overshoot dropped). Compensating timers count the logical frames of the
// frame clock, catch-up steps included.
//
// The frame loop calls onEngineFrame() on every engine stage frame, after the
// runtime's frame (see services/README.md, "Frame events").
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Time/TimerObj.h"

namespace common::Time {

class TimerManage {
public:
    // Called with the timer's parameter when it has one, else with none; a
    // callback declared without parameters receives nothing.
    using Callback = runtime::Delegate<const runtime::Value&>;

    struct HandlerInfo {
        int32_t totalFrame = 0;  // logical frames per period
        int32_t curFrame = 0;    // frames counted in the current period
        runtime::Value param;
    };

    // Created on first use; hooks the compensating timers into the frame clock (which starts it).
    static TimerManage& getInstance();
    // Forgets the service and its timers and unhooks it from the frame clock (a full restart, and tests).
    static void disposeInstance();

    // A new interval timer for `callback`, replacing the one it had. The token ends this timer.
    runtime::Subscription Add(int32_t interval, const Callback& callback, const runtime::Value& param = nullptr);
    // Removes the interval and the compensating timer of `callback`.
    void Remove(const Callback& callback);
    // Removes every timer whose callback is bound to `receiver`: what an owner calls when disposed.
    void RemoveAllOf(const void* receiver);

    bool hasNormalTimer(const Callback& callback) const;
    bool hasCompensateTimer(const Callback& callback) const;
    bool hasTimer(const Callback& callback) const;
    // Interval and compensating timers held (for leak checks).
    size_t timerCount() const { return _FunctionDict.size() + _CompensateHandleList.size(); }

    // A compensating timer for `callback` unless it has one already (then that one's token).
    runtime::Subscription addWithCompensate(int32_t interval, const Callback& callback,
                                            const runtime::Value& param = nullptr);
    HandlerInfo createHandlerInfo(int32_t interval, const runtime::Value& param) const;

    // Advances the interval timers by the elapsed time of one engine frame.
    void newFrameHandler(double seconds);
    // Advances the compensating timers by one logical frame.
    void compensateHandler();

    // The engine-frame driver: passes the time since the previous engine frame (0 on the first).
    static void onEngineFrame();

    static int32_t frameRate();
    // The interval timer of `callback`, or null (for inspection).
    const TimerObj* normalTimer(const Callback& callback) const;
    const HandlerInfo* compensateTimer(const Callback& callback) const;

private:
    TimerManage();

    struct Normal;
    struct Compensate;
    void erase(const runtime::Registration* entry);

    // Insertion order; entries are shared with a pass in progress so that one
    // removed by a callback (cancelled) is skipped for the rest of the pass.
    std::vector<std::shared_ptr<Normal>> _FunctionDict;
    std::vector<std::shared_ptr<Compensate>> _CompensateHandleList;
    // Kept between frames so a steady pass allocates nothing; a nested pass uses its own.
    std::vector<std::shared_ptr<Normal>> _normalPass;
    std::vector<std::shared_ptr<Compensate>> _compensatePass;
    bool _inNormalPass = false;
    bool _inCompensatePass = false;
};

}  // namespace common::Time
