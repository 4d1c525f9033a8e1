#pragma once
// The one queue of controls waiting for validation, advanced by the current
// engine's juggler once per frame (after touches and the stage's frame event,
// before drawing). A container is validated before its descendants that wait;
// otherwise controls run in the order they were queued.
#include <memory>
#include <vector>

#include "display/animation/IAnimatable.h"

namespace engine::core {
class Engine;
}

namespace textinput::core {

class InputControl;

class ValidationQueue final : public engine::animation::IAnimatable {
public:
    bool isValidating() const { return mIsValidating; }
    // Queues `control` (the next frame's list while a run goes on and `delayIfValidating`).
    void addControl(InputControl* control, bool delayIfValidating);
    void advanceTime(double time) override;
    // Takes a control out (it is going away).
    void forget(InputControl* control);
    size_t queueLength() const { return mQueue.size(); }
    size_t delayedLength() const { return mDelayedQueue.size(); }

    // The process's queue, held by the juggler it is registered with.
    static const std::shared_ptr<ValidationQueue>& shared();

private:
    engine::core::Engine* mEngine = nullptr;
    bool mIsValidating = false;
    std::vector<InputControl*> mDelayedQueue;
    std::vector<InputControl*> mQueue;
};

}  // namespace textinput::core
