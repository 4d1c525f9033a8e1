#include "platform/runtime/EventDispatcher.h"

#include <algorithm>

#include "platform/runtime/UncaughtError.h"

namespace runtime {

void EventDispatcher::addEventListener(const std::string& type, const Listener& listener, bool useCapture,
                                       int priority, bool /*useWeakReference*/) {
    if (!listener) return;
    auto& list = mListeners[type];
    if (!list) list = std::make_shared<List>();
    for (const Entry& e : *list) {
        if (e.useCapture == useCapture && e.listener == listener) return;
    }
    if (list.use_count() > 1) list = std::make_shared<List>(*list);
    auto at = std::find_if(list->begin(), list->end(), [&](const Entry& e) { return e.priority < priority; });
    list->insert(at, Entry{listener, useCapture, priority});
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener, bool useCapture) {
    auto it = mListeners.find(type);
    if (it == mListeners.end()) return;
    auto& list = it->second;
    auto match = [&](const Entry& e) { return e.useCapture == useCapture && e.listener == listener; };
    auto found = std::find_if(list->begin(), list->end(), match);
    if (found == list->end()) return;
    if (list.use_count() > 1) {
        auto copy = std::make_shared<List>(*list);
        copy->erase(copy->begin() + (found - list->begin()));
        list = std::move(copy);
    } else {
        list->erase(found);
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = mListeners.find(type);
    return it != mListeners.end() && !it->second->empty();
}

bool EventDispatcher::dispatchEvent(Event& event) { return deliver(event, false); }

bool EventDispatcher::dispatchNativeEvent(Event& event) { return deliver(event, true); }

bool EventDispatcher::deliver(Event& event, bool catchErrors) {
    event.mTarget = this;
    event.mCurrentTarget = this;
    auto it = mListeners.find(event.type());
    if (it != mListeners.end()) {
        std::shared_ptr<List> snapshot = it->second;  // keeps this dispatch's list alive
        for (const Entry& e : *snapshot) {
            if (e.useCapture) continue;  // no capture phase off the display list
            if (catchErrors) {
                try {
                    e.listener(&event);
                } catch (...) {
                    reportUncaughtError("listener of \"" + event.type() + "\"");
                }
            } else {
                e.listener(&event);
            }
            if (event.mStoppedImmediately) break;
        }
    }
    return !event.mDefaultPrevented;
}

}  // namespace runtime
