#include "platform/runtime/events/RuntimeEvents.h"

namespace runtime {

void EventDispatcher::addEventListener(const std::string& type, const Listener& listener, int priority) {
    auto& slot = mListeners[type];
    auto list = slot ? std::make_shared<List>(*slot) : std::make_shared<List>();
    for (const auto& e : *list)
        if (*e.listener == listener) return;
    auto pos = list->begin();
    while (pos != list->end() && pos->priority >= priority) ++pos;
    list->insert(pos, Entry{std::make_shared<const Listener>(listener), priority});
    slot = std::move(list);
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener) {
    auto it = mListeners.find(type);
    if (it == mListeners.end()) return;
    auto list = std::make_shared<List>();
    for (const auto& e : *it->second)
        if (*e.listener != listener) list->push_back(e);
    if (list->empty())
        mListeners.erase(it);
    else
        it->second = std::move(list);
}

bool EventDispatcher::hasEventListener(const std::string& type) const { return mListeners.count(type) > 0; }

bool EventDispatcher::dispatchEvent(Event& event) {
    auto it = mListeners.find(event.type());
    if (it != mListeners.end()) {
        // A snapshot: changes made by listeners apply from the next dispatch.
        std::shared_ptr<const List> list = it->second;
        std::shared_ptr<Object> keepAlive = weak_from_this().lock();
        event.setTarget(this);
        event.setCurrentTarget(this);
        for (const auto& e : *list) {
            (*e.listener)(&event);
            if (event.isImmediatePropagationStopped()) break;
        }
    }
    return !event.isDefaultPrevented();
}

}  // namespace runtime
