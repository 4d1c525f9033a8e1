/*
 * Runs a stored function at most once, either directly or through a booking on the frame clock.
 * The handler and its arguments live in a shared State, and an empty handler there is the single
 * mark for both "has run" and "disposed".
 */
#include "services/common/Time/CallBack.h"

#include "services/common/Time/GlobalEnterFrame.h"

namespace common::Time {

CallBack::CallBack(runtime::Function handler, std::optional<runtime::Array> params, bool nextFrameExcute)
    : mState(std::make_shared<State>(State{std::move(handler), std::move(params)})),
      mNextFrameExcute(nextFrameExcute) {}

CallBack::~CallBack() { dispose(); }

void CallBack::execute() {
    if (!mState->handler) return;
    if (mNextFrameExcute) {
        static const char kDeferredKey = 0;
        // The booking holds the state, not this object, so it can outlive the CallBack and then
        // finds the handler empty. Executing twice before the frame comes books twice, but only
        // the first booking calls.
        auto state = mState;
        GlobalEnterFrame::addFrameDelayCallBack(
            delayFrame, runtime::Function([state]() { excute(state); }, state.get(), &kDeferredKey));
    } else {
        excute(mState);
    }
}

void CallBack::excute(const std::shared_ptr<State>& state) {
    if (!state->handler) return;
    // Forget the handler before calling it: a call from inside the handler does nothing.
    runtime::Function handler = std::move(state->handler);
    std::optional<runtime::Array> params = std::move(state->params);
    state->handler = {};
    // A moved-from optional still counts as holding a value, so it is cleared explicitly.
    state->params.reset();
    static const runtime::Array kNone;
    handler(params ? *params : kNone);
}

void CallBack::dispose() {
    mState->handler = {};
    mState->params.reset();
}

bool CallBack::isDisposed() const { return !mState->handler; }

}  // namespace common::Time
