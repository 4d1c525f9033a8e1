#pragma once
// A place on the engine juggler that an animatable keeps while it is idle:
// taking the seat again after a pause costs no allocation, so a list that
// starts and stops its per-frame work many times while scrolling allocates
// nothing. The juggler never owns the animatable; the seat leaves it when
// destroyed or released, and is taken again if the juggler it sat on is gone.
#include <memory>

#include "display/animation/IAnimatable.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents::LMList {

class JugglerSeat {
public:
    explicit JugglerSeat(engine::animation::IAnimatable* owner) : mOwner(owner) {}
    ~JugglerSeat() { release(); }
    JugglerSeat(const JugglerSeat&) = delete;
    JugglerSeat& operator=(const JugglerSeat&) = delete;

    // The owner's advanceTime does its work from now on.
    void run();
    // The owner's advanceTime does nothing until run() again.
    void park() { mRunning = false; }
    bool running() const { return mRunning; }
    // Leaves the juggler altogether (disposal).
    void release() {
        mRunning = false;
        mSeat.cancel();
    }

private:
    engine::animation::IAnimatable* mOwner;
    bool mRunning = false;
    runtime::Subscription mSeat;
};

}  // namespace common::uiComponents::LMList
