#include "display/animation/DelayedCall.h"

#include <algorithm>
#include <cmath>

#include "display/events/Event.h"

namespace engine::animation {

namespace {
const std::string& callRemoveFromJuggler() {
    static const std::string type = events::Event::REMOVE_FROM_JUGGLER;
    return type;
}
}  // namespace

DelayedCall::DelayedCall(runtime::Function call, double delay, runtime::Array args) {
    reset(std::move(call), delay, std::move(args));
}

DelayedCall& DelayedCall::reset(runtime::Function call, double delay, runtime::Array args) {
    mCurrentTime = 0;
    mTotalTime = std::max(delay, 0.0001);
    mCall = std::make_shared<const runtime::Function>(std::move(call));
    mArgs = std::make_shared<const runtime::Array>(std::move(args));
    mRepeatCount = 1;
    return *this;
}

void DelayedCall::advanceTime(double time) {
    // The time left over after a period runs into the next one; a loop rather
    // than recursion, so a long frame on a short repeating delay cannot exhaust the stack.
    std::shared_ptr<runtime::Object> self;
    for (;;) {
        double previousTime = mCurrentTime;
        double next = mCurrentTime + time;
        mCurrentTime = std::isnan(next) ? next : std::min(mTotalTime, next);
        if (!(previousTime < mTotalTime && mCurrentTime >= mTotalTime)) return;

        // The call may reset this delayed call or drop its last owner.
        if (!self) self = weak_from_this().lock();
        std::shared_ptr<const runtime::Function> call = mCall;
        std::shared_ptr<const runtime::Array> args = mArgs;
        (*call)(*args);
        if (mRepeatCount == 0 || mRepeatCount > 1) {
            if (mRepeatCount > 0) mRepeatCount -= 1;
            mCurrentTime = 0;
            time = (previousTime + time) - mTotalTime;
            if (std::isinf(time)) return;  // an endless advance would fire for ever
        } else {
            dispatchEventWith(callRemoveFromJuggler());
            return;
        }
    }
}

}  // namespace engine::animation
