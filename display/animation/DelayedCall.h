#pragma once
// Calls a function after a delay, once, a number of times, or for ever.
#include <cstdint>

#include "display/animation/IAnimatable.h"
#include "display/events/EventDispatcher.h"
#include "platform/runtime/lang/Delegate.h"

namespace engine::animation {

class DelayedCall : public events::EventDispatcher, public IAnimatable {
public:
    DelayedCall(runtime::Function call, double delay, runtime::Array args = {});

    // Waiting again with a new callback, delay and arguments, and a repeat count of 1.
    DelayedCall& reset(runtime::Function call, double delay, runtime::Array args = {});
    void advanceTime(double time) override;

    bool isComplete() const { return mRepeatCount == 1 && mCurrentTime >= mTotalTime; }
    double totalTime() const { return mTotalTime; }
    double currentTime() const { return mCurrentTime; }
    // 1 fires once, 0 for ever, n > 1 n times in all.
    int32_t repeatCount() const { return mRepeatCount; }
    void setRepeatCount(int32_t value) { mRepeatCount = value; }

    std::string className() const override { return "DelayedCall"; }

private:
    double mCurrentTime = 0;
    double mTotalTime = 0;
    // Shared so that a callback that resets this call does not destroy itself while it runs.
    std::shared_ptr<const runtime::Function> mCall;
    std::shared_ptr<const runtime::Array> mArgs;
    int32_t mRepeatCount = 1;
};

}  // namespace engine::animation
