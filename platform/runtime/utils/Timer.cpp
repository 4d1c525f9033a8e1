/*
 * Builds a repeating timer out of event loop timeouts that are armed one at a time: each tick arms
 * the next one and then dispatches its events. The id of the pending timeout doubles as the
 * running flag, so it has to be zero whenever nothing is armed.
 */
#include "platform/runtime/utils/Timer.h"

#include <cmath>
#include <memory>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"

namespace runtime {

namespace {
void checkDelay(double d) {
    if (!std::isfinite(d) || d < 0)
        throw RangeError("Error #2066: The Timer delay specified is out of range.", 2066);
}
}  // namespace

Timer::Timer(double delay, int32_t repeatCount) : mDelay(delay), mRepeatCount(repeatCount) { checkDelay(delay); }

Timer::~Timer() { stop(); }

void Timer::setDelay(double v) {
    checkDelay(v);
    mDelay = v;
    if (running()) {
        stop();
        start();
    }
}

void Timer::start() {
    if (running()) return;
    schedule();
}

void Timer::stop() {
    if (mTimeoutId) EventLoop::instance().clearTimeout(mTimeoutId);
    mTimeoutId = 0;
}

void Timer::reset() {
    stop();
    mCurrentCount = 0;
}

void Timer::schedule() {
    mTimeoutId = EventLoop::instance().setTimeout([this] { tick(); }, mDelay);
}

void Timer::tick() {
    mTimeoutId = 0;
    // A listener may drop the last owner of this timer.
    std::shared_ptr<Object> keepAlive = weak_from_this().lock();
    ++mCurrentCount;
    bool last = mRepeatCount > 0 && mCurrentCount >= mRepeatCount;
    // Armed before the event goes out, so a listener that calls stop or setDelay acts on the next
    // tick. With a repeat count of 3, the third tick arms nothing.
    if (!last) schedule();
    TimerEvent timerEvent(TimerEvent::TIMER);
    dispatchEvent(timerEvent);
    if (last) {
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

}  // namespace runtime
