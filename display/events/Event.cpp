/*
 * Keeps an event's state and recycles plain events through one process-wide pool. fromPool hands
 * out a raw pointer that the caller owns until toPool takes it back; reset makes a used event look
 * new.
 */
#include "display/events/Event.h"

#include <memory>

namespace engine::events {

namespace {
std::vector<std::unique_ptr<Event>>& eventPool() {
    static std::vector<std::unique_ptr<Event>> pool;
    return pool;
}
}  // namespace

Event::Event(std::string type, bool bubbles, runtime::Value data)
    : mType(std::move(type)), mBubbles(bubbles), mData(std::move(data)) {}

Event::~Event() = default;

void Event::stopPropagation() { mStopsPropagation = true; }

void Event::stopImmediatePropagation() {
    // Stopping at once also implies stopping the bubbling, so no later receiver in the chain hears
    // the event either.
    mStopsPropagation = true;
    mStopsImmediatePropagation = true;
}

std::string Event::toString() const {
    return "[" + className() + " type=\"" + mType + "\" bubbles=" + (mBubbles ? "true" : "false") + "]";
}

Event* Event::reset(const std::string& type, bool bubbles, const runtime::Value& data) {
    mType = type;  // reuses the string's storage
    mBubbles = bubbles;
    mData = data;
    mTarget = mCurrentTarget = nullptr;
    mStopsPropagation = mStopsImmediatePropagation = false;
    return this;
}

Event* Event::fromPool(const std::string& type, bool bubbles, const runtime::Value& data) {
    auto& pool = eventPool();
    if (!pool.empty()) {
        // release empties the slot first, so pop_back destroys only a null pointer.
        Event* e = pool.back().release();
        pool.pop_back();
        return e->reset(type, bubbles, data);
    }
    return new Event(type, bubbles, data);
}

void Event::toPool(Event* event) {
    event->mTarget = event->mCurrentTarget = nullptr;
    // Dropping the data here keeps an idle event from holding on to its payload.
    event->mData = runtime::Value::null();
    eventPool().emplace_back(event);
}

size_t Event::poolSize() { return eventPool().size(); }

}  // namespace engine::events
