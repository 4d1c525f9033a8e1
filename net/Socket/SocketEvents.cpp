/*
 * Keeps a list of listeners for each event type and calls them in the order they were added. All
 * work is synchronous: dispatchEvent returns after the last listener has run, so the event can
 * live on the caller's stack. Listeners get a pointer to that one event, so a change one makes to
 * it is seen by the next.
 */
#include "net/Socket/SocketEvents.h"

#include <algorithm>
#include <exception>

#include "net/Socket/NetLog.h"

namespace Socket {

void SocketEventDispatcher::addEventListener(const std::string& type, const Listener& listener) {
    auto& list = mListeners[type];
    if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

void SocketEventDispatcher::removeEventListener(const std::string& type, const Listener& listener) {
    auto it = mListeners.find(type);
    if (it == mListeners.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}

bool SocketEventDispatcher::hasEventListener(const std::string& type) const {
    auto it = mListeners.find(type);
    // Removing the last listener leaves an empty list under its type, so finding the key is not
    // enough.
    return it != mListeners.end() && !it->second.empty();
}

void SocketEventDispatcher::dispatchEvent(SocketEvent& event) {
    event.target = this;
    auto it = mListeners.find(event.type);
    if (it == mListeners.end() || it->second.empty()) return;
    // The loop runs over a copy because a listener may add or remove listeners, which could
    // invalidate iterators into the stored vector.
    std::vector<Listener> snapshot = it->second;
    for (const auto& l : snapshot) {
        try {
            l(&event);
        } catch (const std::exception& e) {
            netLog("listener of \"" + event.type + "\" failed: " + e.what());
        }
    }
}

}  // namespace Socket
