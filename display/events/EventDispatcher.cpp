#include "display/events/EventDispatcher.h"

#include "display/events/Event.h"

namespace engine::events {

namespace {
// A bubble chain keeps every receiver alive until the dispatch is over, since a
// listener may remove (and so release) an object further up the chain.
struct BubbleChain {
    std::vector<EventDispatcher*> items;
    std::vector<std::shared_ptr<runtime::Object>> keepAlive;
};

std::vector<std::unique_ptr<BubbleChain>>& bubbleChains() {
    static std::vector<std::unique_ptr<BubbleChain>> chains;
    return chains;
}
}  // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListener(const std::string& type, const EventListener& listener) {
    if (!mEventListeners) mEventListeners = std::make_unique<ListenerMap>();
    auto it = mEventListeners->find(type);
    if (it == mEventListeners->end()) {
        auto list = std::make_shared<ListenerList>();
        list->push_back(std::make_shared<const EventListener>(listener));
        mEventListeners->emplace(type, std::move(list));
        return;
    }
    for (const auto& l : *it->second)
        if (*l == listener) return;
    it->second->push_back(std::make_shared<const EventListener>(listener));
}

void EventDispatcher::removeEventListener(const std::string& type, const EventListener& listener) {
    if (!mEventListeners) return;
    auto it = mEventListeners->find(type);
    if (it == mEventListeners->end()) return;
    auto replacement = std::make_shared<ListenerList>();
    replacement->reserve(it->second->size());
    for (const auto& l : *it->second)
        if (*l != listener) replacement->push_back(l);
    it->second = std::move(replacement);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    if (!type.empty() && mEventListeners)
        mEventListeners->erase(type);
    else
        mEventListeners.reset();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    if (!mEventListeners) return false;
    auto it = mEventListeners->find(type);
    return it != mEventListeners->end() && !it->second->empty();
}

void EventDispatcher::dispatchEvent(Event* event) {
    bool bubbles = event->bubbles();
    if (!bubbles && (!mEventListeners || mEventListeners->find(event->type()) == mEventListeners->end())) return;

    // A listener may release the last owner of this dispatcher.
    std::shared_ptr<runtime::Object> keepAlive = weak_from_this().lock();
    EventDispatcher* previousTarget = event->target();
    event->setTarget(this);
    if (bubbles && isDisplayObject())
        bubbleEvent(event);
    else
        invokeEvent(event);
    if (previousTarget) event->setTarget(previousTarget);
}

bool EventDispatcher::invokeEvent(Event* event) {
    if (!mEventListeners) return false;
    auto it = mEventListeners->find(event->type());
    if (it == mEventListeners->end()) return false;
    std::shared_ptr<ListenerList> list = it->second;  // fixed for this pass
    size_t count = list->size();
    if (count == 0) return false;

    event->setCurrentTarget(this);
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<const EventListener> listener = (*list)[i];
        (*listener)(event, event->data());
        if (event->stopsImmediatePropagation()) return true;
    }
    return event->stopsPropagation();
}

void EventDispatcher::bubbleEvent(Event* event) {
    auto& pool = bubbleChains();
    std::unique_ptr<BubbleChain> chain;
    if (!pool.empty()) {
        chain = std::move(pool.back());
        pool.pop_back();
    } else {
        chain = std::make_unique<BubbleChain>();
    }
    for (EventDispatcher* e = this; e; e = e->bubbleParent()) {
        chain->items.push_back(e);
        chain->keepAlive.push_back(e->weak_from_this().lock());
    }
    for (EventDispatcher* e : chain->items)
        if (e->invokeEvent(event)) break;
    chain->items.clear();
    chain->keepAlive.clear();
    pool.push_back(std::move(chain));
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, const runtime::Value& data) {
    if (!bubbles && !hasEventListener(type)) return;
    // On a listener's error the event is dropped, not pooled again.
    std::unique_ptr<Event> event(Event::fromPool(type, bubbles, data));
    dispatchEvent(event.get());
    Event::toPool(event.release());
}

}  // namespace engine::events
