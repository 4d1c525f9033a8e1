#pragma once
// The process-wide notification bus. Features send a string event with one
// payload; every listener of that string runs at once, in the sender's call, in
// priority order and then in order of registration. A listener that throws is
// reported (runtime::reportCaught) and the next one still runs: the bus is the
// boundary between features. Every registration returns a token for an owner's
// runtime::Subscriptions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Value.h"

namespace common::Events {

class GameDispatcher {
public:
    // The bus, created on the first call.
    static std::shared_ptr<GameDispatcher> getInstance();
    // The bus, or null before the first use and after dispose().
    static std::shared_ptr<GameDispatcher> instance();

    static runtime::Subscription addNotify(const std::string& type, const runtime::Listener& listener);
    static void removeNotify(const std::string& type, const runtime::Listener& listener);
    // Dispatches ParamEvent(type, param); true (the event is never cancelable).
    static bool sendNotify(const std::string& type, const runtime::Value& param = runtime::Value::null());
    // Forgets the bus; the next getInstance() builds a fresh one without listeners.
    static void dispose();

    GameDispatcher();

    // The platform dispatcher every operation forwards to.
    std::shared_ptr<runtime::EventDispatcher> eventDispatcher;

    // A capture listener is kept but never called: the bus has no display tree.
    runtime::Subscription addEventListener(const std::string& type, const runtime::Listener& listener,
                                           bool useCapture = false, int32_t priority = 0,
                                           bool useWeakReference = false);
    void removeEventListener(const std::string& type, const runtime::Listener& listener, bool useCapture = false);
    // An event that was dispatched before goes out as its clone.
    bool dispatchEvent(runtime::Event& event);
    bool hasEventListener(const std::string& type) const;
    bool willTrigger(const std::string& type) const;

private:
    // Capture listeners, kept (and removable) but never dispatched to.
    std::shared_ptr<runtime::EventDispatcher> mCaptureListeners;
};

}  // namespace common::Events
