#pragma once
// A function with stored arguments, run at once or a number of logical frames
// later through the frame clock. Runs at most once; dispose() (or destroying the
// object) cancels a call that is still waiting for its frame.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/runtime/lang/Delegate.h"

namespace common::Time {

class CallBack : public runtime::Object {
public:
    CallBack(runtime::Function handler, std::optional<runtime::Array> params, bool nextFrameExcute);
    ~CallBack() override;

    std::string className() const override { return "CallBack"; }

    // Logical frames to wait when the call is deferred.
    int32_t delayFrame = 1;

    void execute();
    void dispose();
    // True once the call has run or was disposed.
    bool isDisposed() const;

private:
    struct State {
        runtime::Function handler;
        std::optional<runtime::Array> params;
    };
    static void excute(const std::shared_ptr<State>& state);

    // Shared with a booking on the frame clock, so the booking sees a dispose.
    std::shared_ptr<State> mState;
    bool mNextFrameExcute;
};

}  // namespace common::Time
