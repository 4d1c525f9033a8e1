/*
 * Stores the listeners of each type in a shared list that is replaced, not edited, on every add or
 * remove. A dispatch holds the list it began with, so listeners may register, remove or dispatch
 * again while it runs. Each entry points back to its dispatcher with a raw pointer, which is
 * cleared when the dispatcher goes or drops the entry itself. Nothing here is locked.
 */
#include "platform/runtime/events/RuntimeEvents.h"

#include "platform/runtime/lang/Trace.h"

namespace runtime {

struct EventDispatcher::Entry : Registration {
    Entry(EventDispatcher* s, std::string t, const Listener& l, int p)
        : source(s), type(std::move(t)), listener(l), priority(p) {}
    void cancel() override {
        if (markCancelled() && source) source->removeEntry(type, this);
    }
    EventDispatcher* source;  // null once the dispatcher is gone
    std::string type;
    Listener listener;
    int priority;
};

EventDispatcher::~EventDispatcher() {
    for (auto& [type, list] : mListeners)
        for (auto& e : *list) e->source = nullptr;
}

// A repeated listener gets the existing entry back even if the priority differs; to change a
// priority, remove the listener first.
Subscription EventDispatcher::addEventListener(const std::string& type, const Listener& listener, int priority) {
    auto& slot = mListeners[type];
    if (slot) {
        for (const auto& e : *slot)
            if (e->listener == listener) return Subscription(e);
    }
    auto list = slot ? std::make_shared<List>(*slot) : std::make_shared<List>();
    // The new entry goes behind those of equal or higher priority: with 5, 0, 0 registered, a 3
    // lands second and another 0 last.
    auto pos = list->begin();
    while (pos != list->end() && (*pos)->priority >= priority) ++pos;
    auto entry = std::make_shared<Entry>(this, type, listener, priority);
    list->insert(pos, entry);
    slot = std::move(list);
    return Subscription(entry);
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener) {
    auto it = mListeners.find(type);
    if (it == mListeners.end()) return;
    auto list = std::make_shared<List>();
    for (const auto& e : *it->second) {
        if (e->listener != listener)
            list->push_back(e);
        else
            e->source = nullptr;
    }
    // An emptied type must be erased, since hasEventListener() only tests whether the key exists.
    if (list->empty())
        mListeners.erase(it);
    else
        it->second = std::move(list);
}

size_t EventDispatcher::listenerCount() const {
    size_t count = 0;
    for (const auto& [type, list] : mListeners) count += list->size();
    return count;
}

void EventDispatcher::removeEntry(const std::string& type, const Entry* entry) {
    auto it = mListeners.find(type);
    if (it == mListeners.end()) return;
    auto list = std::make_shared<List>();
    for (const auto& e : *it->second)
        if (e.get() != entry) list->push_back(e);
    if (list->empty())
        mListeners.erase(it);
    else
        it->second = std::move(list);
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& [type, list] : mListeners)
        for (auto& e : *list) e->source = nullptr;
    mListeners.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const { return mListeners.count(type) > 0; }

// Flags left on the event are not cleared here: one raised again with its immediate stop still set
// reaches one listener at most, unless resetDispatch() is called first.
bool EventDispatcher::dispatchEvent(Event& event) {
    auto it = mListeners.find(event.type());
    if (it != mListeners.end()) {
        // A snapshot: changes made by listeners apply from the next dispatch.
        std::shared_ptr<const List> list = it->second;
        // A listener may release the last reference to this dispatcher. The lock yields null when
        // no shared_ptr owns it, and then the caller must keep it alive.
        std::shared_ptr<Object> keepAlive = weak_from_this().lock();
        event.setTarget(this);
        event.setCurrentTarget(this);
        for (const auto& e : *list) {
            if (e->cancelled()) continue;
            guard([&] { return "listener of \"" + event.type() + "\" on " + className(); },
                  [&] { e->listener(&event); });
            if (event.isImmediatePropagationStopped()) break;
        }
    }
    return !event.isDefaultPrevented();
}

}  // namespace runtime
