/*
 * Stores listeners by event type and delivers events to them, either on one dispatcher or up a
 * chain of display objects. dispatchEvent sets the target and picks the route; invokeEvent runs
 * one dispatcher's list, and bubbleEvent calls it for one receiver after another until it answers
 * true. Lists are shared pointers: a running pass holds its own reference, which tells
 * removeEventListener to build a new list instead of changing the one being walked.
 */
#include "display/events/EventDispatcher.h"

#include "display/events/Event.h"
#include "platform/runtime/lang/Trace.h"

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

struct EventDispatcher::Entry : runtime::Registration {
    Entry(EventDispatcher* s, const std::string* t, const EventListener& l) : source(s), type(t), listener(l) {}
    // Through the virtual removal, so a display object's enter-frame bookkeeping follows.
    void cancel() override {
        // markCancelled comes first, so a pass already under way skips this entry even though its
        // list still contains it.
        if (markCancelled() && source) source->removeEventListener(*type, listener);
    }
    EventDispatcher* source;  // null once the listener left the dispatcher
    // The key of the source's list: valid while `source` is set, as a list
    // leaves the map only after its entries were detached.
    const std::string* type;
    EventListener listener;
};

namespace {
// Clears the back pointers so that a token cancelled later does not reach into a dispatcher that
// is gone or has dropped the entry.
template <class Map>
void detachAll(Map& map) {
    for (auto& [type, list] : map)
        for (auto& e : *list) e->source = nullptr;
}
}  // namespace

EventDispatcher::SideRecord::~SideRecord() = default;

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() {
    if (ListenerMap* map = listeners()) detachAll(*map);
}

std::unique_ptr<EventDispatcher::SideRecord> EventDispatcher::newSideRecord() const {
    return std::make_unique<SideRecord>();
}

runtime::Subscription EventDispatcher::addEventListener(const std::string& type, const EventListener& listener) {
    ListenerMap& map = ensureSideRecord().listeners;
    auto it = map.find(type);
    if (it == map.end()) {
        it = map.emplace(type, std::make_shared<ListenerList>()).first;
    } else {
        // A repeated listener adds no second entry; its token shares the first one, so cancelling
        // either ends the listening.
        for (const auto& l : *it->second)
            if (l->listener == listener) return runtime::Subscription(l);
    }
    // The address of the key stays valid because an unordered_map does not move its elements when
    // it rehashes.
    auto entry = std::make_shared<Entry>(this, &it->first, listener);
    it->second->push_back(entry);
    return runtime::Subscription(entry);
}

void EventDispatcher::removeEventListener(const std::string& type, const EventListener& listener) {
    ListenerMap* map = listeners();
    if (!map) return;
    auto it = map->find(type);
    if (it == map->end()) return;
    // A count of one means that only the map holds the list; invokeEvent raises it to two or more
    // while it runs.
    if (it->second.use_count() == 1) {
        // No dispatch walks this list: it changes in place.
        std::erase_if(*it->second, [&](const std::shared_ptr<Entry>& l) {
            if (l->listener != listener) return false;
            l->source = nullptr;
            return true;
        });
        return;
    }
    // The running pass keeps the old list, and the next dispatch finds this one.
    auto replacement = std::make_shared<ListenerList>();
    replacement->reserve(it->second->size());
    for (const auto& l : *it->second) {
        if (l->listener != listener)
            replacement->push_back(l);
        else
            l->source = nullptr;
    }
    it->second = std::move(replacement);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    ListenerMap* map = listeners();
    if (!map) return;
    if (!type.empty()) {
        auto it = map->find(type);
        if (it == map->end()) return;
        for (auto& e : *it->second) e->source = nullptr;
        map->erase(it);
    } else {
        detachAll(*map);
        ListenerMap().swap(*map);  // gives back the buckets, as dropping the map did
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    ListenerMap* map = listeners();
    if (!map) return false;
    auto it = map->find(type);
    return it != map->end() && !it->second->empty();
}

void EventDispatcher::dispatchEvent(Event* event) {
    bool bubbles = event->bubbles();
    ListenerMap* map = listeners();
    // Only events that do not bubble can stop here: without own listeners, a bubbling one may
    // still have some further up.
    if (!bubbles && (!map || map->find(event->type()) == map->end())) return;

    // A listener may release the last owner of this dispatcher.
    std::shared_ptr<runtime::Object> keepAlive = weak_from_this().lock();
    EventDispatcher* previousTarget = event->target();
    event->setTarget(this);
    if (bubbles && isDisplayObject())
        bubbleEvent(event);
    else
        invokeEvent(event);
    // An event passed on from another dispatcher gets its first target back; a fresh one keeps
    // this dispatcher as target.
    if (previousTarget) event->setTarget(previousTarget);
}

bool EventDispatcher::invokeEvent(Event* event) {
    ListenerMap* map = listeners();
    if (!map) return false;
    auto it = map->find(event->type());
    if (it == map->end()) return false;
    std::shared_ptr<ListenerList> list = it->second;  // fixed for this pass
    // Adding appends to this same list, so the count is taken beforehand: with three listeners at
    // the start, a fourth added by one of them waits for the next dispatch.
    size_t count = list->size();
    if (count == 0) return false;

    event->setCurrentTarget(this);
    for (size_t i = 0; i < count; ++i) {
        // Copied rather than referenced, since an append may reallocate the vector while the
        // listener runs.
        std::shared_ptr<Entry> entry = (*list)[i];
        if (entry->cancelled()) continue;
        runtime::guard([event] { return "listener of \"" + event->type() + "\""; },
                       [&] { entry->listener(event, event->data()); });
        if (event->stopsImmediatePropagation()) return true;
    }
    // A plain stop lets the remaining listeners of this dispatcher run and only then ends the
    // bubbling.
    return event->stopsPropagation();
}

void EventDispatcher::bubbleEvent(Event* event) {
    auto& pool = bubbleChains();
    // The chain is taken out of the pool for the whole dispatch, so a nested one started by a
    // listener uses a different chain.
    std::unique_ptr<BubbleChain> chain;
    if (!pool.empty()) {
        chain = std::move(pool.back());
        pool.pop_back();
    } else {
        chain = std::make_unique<BubbleChain>();
    }
    // The route is fixed before the first listener runs: moving an object to another parent
    // meanwhile does not change who hears the event.
    for (EventDispatcher* e = this; e; e = e->bubbleParent()) {
        chain->items.push_back(e);
        chain->keepAlive.push_back(e->weak_from_this().lock());
    }
    for (EventDispatcher* e : chain->items)
        if (e->invokeEvent(event)) break;
    // The pooled chain must be emptied, or it would keep the receivers alive until its next use.
    chain->items.clear();
    chain->keepAlive.clear();
    pool.push_back(std::move(chain));
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, const runtime::Value& data) {
    if (!bubbles && !hasEventListener(type)) return;
    // Owned here during the dispatch, so the event is freed if an exception leaves it; otherwise
    // release passes it back to the pool.
    std::unique_ptr<Event> event(Event::fromPool(type, bubbles, data));
    dispatchEvent(event.get());
    Event::toPool(event.release());
}

}  // namespace engine::events
