#include "platform/runtime/Event.h"

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Trace.h"

namespace runtime {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : mType(std::move(type)), mBubbles(bubbles), mCancelable(cancelable) {}

std::shared_ptr<Event> Event::clone() const { return std::make_shared<Event>(mType, mBubbles, mCancelable); }

std::string Event::formatToString(const std::string& name, const std::string& extra) const {
    std::string s = "[" + name + " type=\"" + mType + "\" bubbles=" + (mBubbles ? "true" : "false") +
                    " cancelable=" + (mCancelable ? "true" : "false") + " eventPhase=" + std::to_string(mPhase);
    if (!extra.empty()) s += " " + extra;
    return s + "]";
}

std::string Event::toString() const { return formatToString("Event"); }

void EventDispatcher::addEventListener(const std::string& type, const Listener& listener, bool useCapture,
                                       int32_t priority, bool) {
    auto& list = mListeners[type];
    for (const Entry& e : list)
        if (e.useCapture == useCapture && e.listener == listener) return;
    auto it = list.begin();
    while (it != list.end() && it->priority >= priority) ++it;
    list.insert(it, Entry{listener, useCapture, priority});
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener, bool useCapture) {
    auto found = mListeners.find(type);
    if (found == mListeners.end()) return;
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->useCapture == useCapture && it->listener == listener) {
            list.erase(it);
            break;
        }
    }
    if (list.empty()) mListeners.erase(found);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = mListeners.find(type);
    return it != mListeners.end() && !it->second.empty();
}

bool EventDispatcher::dispatchEvent(Event& event) {
    if (event.mTarget) {
        // The runtime dispatches a copy of an event that was dispatched before.
        std::shared_ptr<Event> copy = event.clone();
        return deliver(*copy);
    }
    return deliver(event);
}

bool EventDispatcher::deliver(Event& event) {
    Object* target = mTarget ? mTarget : this;
    event.mTarget = target;
    event.mCurrentTarget = target;
    event.mPhase = Event::AT_TARGET;
    auto found = mListeners.find(event.type());
    if (found != mListeners.end()) {
        // Capture listeners never hear an event at its target.
        std::vector<Listener> snapshot;
        snapshot.reserve(found->second.size());
        for (const Entry& e : found->second)
            if (!e.useCapture) snapshot.push_back(e.listener);
        // Listeners may destroy this dispatcher: only locals are used from here on.
        for (const Listener& l : snapshot) {
            try {
                l(&event);
            } catch (const std::exception& ex) {
                reportUncaught("listener of \"" + event.type() + "\"", ex);
            } catch (...) {
                reportUncaught("listener of \"" + event.type() + "\"");
            }
            if (event.mStoppedImmediate) break;
        }
    }
    return !event.mDefaultPrevented;
}

}  // namespace runtime
