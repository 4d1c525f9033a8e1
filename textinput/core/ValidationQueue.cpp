/*
 * Collects controls that need validation and runs them when the juggler advances the queue.
 * addControl registers the shared queue with the current engine's juggler on demand and puts the
 * control in one of two lists. advanceTime drains mQueue from the front, then moves the delayed
 * controls into it for the next call.
 */
#include "textinput/core/ValidationQueue.h"

#include <algorithm>

#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "platform/runtime/lang/Trace.h"
#include "textinput/core/InputControl.h"

namespace textinput::core {

const std::shared_ptr<ValidationQueue>& ValidationQueue::shared() {
    static const std::shared_ptr<ValidationQueue> queue = std::make_shared<ValidationQueue>();
    return queue;
}

void ValidationQueue::addControl(InputControl* control, bool delayIfValidating) {
    if (engine::core::Engine* current = engine::core::Engine::current()) {
        // Only the current engine's juggler is touched: an earlier engine may be
        // gone, and its juggler with it.
        mEngine = current;
        engine::animation::Juggler* juggler = current->getJuggler();
        if (juggler && !juggler->contains(this)) {
            std::shared_ptr<ValidationQueue> self = shared().get() == this ? shared() : nullptr;
            if (self) juggler->add(self);
        }
    }
    std::vector<InputControl*>& list = mIsValidating && delayIfValidating ? mDelayedQueue : mQueue;
    size_t index = 0;
    for (; index < list.size(); ++index) {
        InputControl* entry = list[index];
        if (entry == control && &list == &mQueue) return;
        // Going in before the first waiting descendant lets the parent run first: x, child becomes
        // x, parent, child.
        if (control->contains(entry)) break;
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), control);
}

void ValidationQueue::advanceTime(double) {
    mIsValidating = true;
    // Done in a destructor so that the delayed controls move and the flag clears even when an
    // exception leaves the loop.
    struct Done {
        ValidationQueue& q;
        ~Done() {
            q.mQueue.insert(q.mQueue.end(), q.mDelayedQueue.begin(), q.mDelayedQueue.end());
            q.mDelayedQueue.clear();
            q.mIsValidating = false;
        }
    } done{*this};
    while (!mQueue.empty()) {
        InputControl* control = mQueue.front();
        // Taken out before it runs, so a control invalidated during its own validation can queue
        // again; addControl turns away one it finds in mQueue.
        mQueue.erase(mQueue.begin());
        // The control stays alive through its own validation.
        std::shared_ptr<runtime::Object> keep = control->weak_from_this().lock();
        runtime::guard("text input validation", [&] { control->validate(); });
    }
}

// Both lists hold raw pointers, so a control must leave them before it is destroyed.
void ValidationQueue::forget(InputControl* control) {
    std::erase(mQueue, control);
    std::erase(mDelayedQueue, control);
}

}  // namespace textinput::core
