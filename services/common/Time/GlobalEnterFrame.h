#pragma once
// The frame clock: counts logical frames at the stage's nominal rate, also when
// the runtime's frames arrive late. Every runtime frame runs the render step
// once; each logical frame (the ordinary one and the catch-up steps that make up
// for lateness) runs the compensating timers and the frame-delay callbacks booked
// for its number.
//
// The frame loop calls onNativeFrame() on every runtime frame, before the engine
// stage's frame (see services/README.md, "Frame events"). The render step is
// the registry's answer to GlobalEnterFrameAsks (it lives in a later library).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Time {

class CallBack;

// What a booking returns: the frame number (the handle for deletion, as an int)
// and the token of this one entry.
struct FrameBooking {
    int32_t frame;
    runtime::Subscription token;
    operator int32_t() const { return frame; }
    operator runtime::Subscription() const { return token; }
};

class GlobalEnterFrame {
public:
    // A booked call: a function called with the booked arguments, or a CallBack run by execute().
    using FrameCall = std::variant<runtime::Function, std::shared_ptr<CallBack>>;

    static GlobalEnterFrame& getInstance();
    // Forgets the clock, its hooks, the render step's provider and its frame-delay table; the next getInstance()
    // starts stopped at frame 0 (a full restart, and the teardown of tests).
    static void disposeInstance();

    // Starts the clock (or re-arms its times when running) without catch-up for the time before.
    void startTimer();
    void stop();
    bool isRunning() const { return !mIsStop; }

    // Called once per logical frame; setting it starts a stopped clock.
    void setCompensationTimer(std::function<void()> f);
    // Called once per runtime frame after the render step; setting it starts a stopped clock.
    void setTimerTrigger(std::function<void()> f);

    static uint32_t currentFrame();

    // Books `call` for frame currentFrame() + delay; returns that frame number (the handle
    // for deletion). `param` is the argument list, or none.
    static FrameBooking addFrameDelayCallBack(int32_t delay, FrameCall call,
                                              std::optional<runtime::Array> param = std::nullopt);
    // Removes the first entry of `frame` with this call; when `param` is truthy and the
    // entry has arguments, its first argument must equal `param`.
    static void deleteFrameDelayCallBack(int32_t frame, const FrameCall& call,
                                         const runtime::Value& param = runtime::Value());
    // Deletes the first entry with this call from every frame but the current one.
    static void clearFrameDelayCallBack(const FrameCall& call);
    // Removes every entry whose function is bound to `receiver`, from every frame,
    // the running one included: what an owner calls when it is disposed.
    static void clearFrameDelayCallBacksOf(const void* receiver);
    // Runs the entries of `frame`, newest first, until its list is empty.
    static void excuteFrameDelayCallBack(int32_t frame);
    // Number of entries booked for `frame` (0 when the table has no list for it).
    static size_t frameDelayCount(int32_t frame);
    static bool hasFrameDelayList(int32_t frame);

    // The runtime frame: render step, logical frame, catch-up steps.
    void onEnterFrame();
    // Entry of the frame loop: runs onEnterFrame() while the clock is running.
    static void onNativeFrame();

    // The lag in milliseconds (may be negative).
    int32_t totalDifferent() const { return mTotalDifferent; }

private:
    GlobalEnterFrame() = default;
    void oneFrameHandler();
    void compensationHandler();
    static void nextLogicalFrame();

    std::function<void()> mTimerTrigger;
    std::function<void()> mCompensationTimer;
    bool mIsStop = true;
    bool mRegistered = false;
    int32_t mPreFrameTime = 0;
    int32_t mTotalDifferent = 0;
};

}  // namespace common::Time
