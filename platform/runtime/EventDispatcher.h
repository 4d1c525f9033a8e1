#pragma once
// The runtime's event dispatcher: listeners by type in descending priority,
// equal priorities in order of registration; one registration per listener,
// type and capture flag. Dispatch is synchronous over a snapshot of the
// listeners: one added during a dispatch is not called for it, one removed
// during it is still called if not yet reached. An exception that a listener
// lets escape is reported (Trace.h) and the next listener runs.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"

namespace runtime {

class EventDispatcher : public Object {
public:
    using Listener = Delegate<Event*>;

    // `target`: the object seen as the event's target (this dispatcher when null).
    explicit EventDispatcher(Object* target = nullptr) : mTarget(target) {}
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    std::string className() const override { return "EventDispatcher"; }

    // Listeners are always held strongly; `useWeakReference` is accepted for the
    // runtime's signature (use Delegate::weak for a receiver that may go away).
    void addEventListener(const std::string& type, const Listener& listener, bool useCapture = false,
                          int32_t priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const Listener& listener, bool useCapture = false);
    // Dispatches `event`; an event already dispatched once is cloned first.
    // Returns false when a listener called preventDefault on a cancelable event.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(const std::shared_ptr<Event>& event) { return dispatchEvent(*event); }
    bool hasEventListener(const std::string& type) const;
    bool willTrigger(const std::string& type) const { return hasEventListener(type); }

private:
    struct Entry {
        Listener listener;
        bool useCapture;
        int32_t priority;
    };
    bool deliver(Event& event);

    Object* mTarget;
    std::map<std::string, std::vector<Entry>> mListeners;
};

}  // namespace runtime
