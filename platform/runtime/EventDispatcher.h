#pragma once
// The runtime's own event dispatcher (Stage3D, Context3D, GPU textures, later the
// native stage). Distinct from the engine's dispatcher: this one orders listeners
// by priority (higher first, then in the order added) and honours
// stopImmediatePropagation. Listeners added or removed during a dispatch take
// effect from the next dispatch.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"

namespace runtime {

class EventDispatcher : public Object {
public:
    using Listener = Delegate<Event*>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    std::string className() const override { return "EventDispatcher"; }

    // Adding a listener that is already registered (same type, capture flag and
    // identity) changes nothing, its priority included. Weak references are the
    // listener's own business (Delegate::weak), so useWeakReference is accepted only.
    void addEventListener(const std::string& type, const Listener& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const Listener& listener, bool useCapture = false);
    bool hasEventListener(const std::string& type) const;

    // Delivers to the target-phase listeners of event.type(). An exception thrown by a
    // listener reaches the caller, as when script dispatches. Returns false when the
    // default action was prevented.
    bool dispatchEvent(Event& event);

protected:
    // Delivery by the runtime itself (context creation, texture ready): a throwing
    // listener is reported as an uncaught error and the others still run.
    bool dispatchNativeEvent(Event& event);

private:
    struct Entry {
        Listener listener;
        bool useCapture;
        int priority;
    };
    using List = std::vector<Entry>;
    bool deliver(Event& event, bool catchErrors);
    // Copy-on-write: a dispatch holds the list it started with.
    std::unordered_map<std::string, std::shared_ptr<List>> mListeners;
};

}  // namespace runtime
