/*
 * Holds the shared bus in one static pointer, which the notify helpers reach through getInstance()
 * and so create on demand. Each bus wraps two platform dispatchers: registration and removal
 * choose between them by useCapture, while dispatch uses only the ordinary one.
 */
#include "services/common/Events/GameDispatcher.h"

#include <algorithm>

#include "services/common/Events/ParamEvent.h"

namespace common::Events {

namespace {
// Returns a reference, so that getInstance() can fill and dispose() can empty the same pointer.
std::shared_ptr<GameDispatcher>& theBus() {
    static std::shared_ptr<GameDispatcher> bus;
    return bus;
}
}  // namespace

std::shared_ptr<GameDispatcher> GameDispatcher::getInstance() {
    if (!theBus()) theBus() = std::make_shared<GameDispatcher>();
    return theBus();
}

std::shared_ptr<GameDispatcher> GameDispatcher::instance() { return theBus(); }

runtime::Subscription GameDispatcher::addNotify(const std::string& type, const runtime::Listener& listener) {
    return getInstance()->addEventListener(type, listener, false, 0, false);
}

void GameDispatcher::removeNotify(const std::string& type, const runtime::Listener& listener) {
    getInstance()->removeEventListener(type, listener, false);
}

bool GameDispatcher::sendNotify(const std::string& type, const runtime::Value& param) {
    std::shared_ptr<GameDispatcher> bus = getInstance();  // alive for the whole delivery
    ParamEvent event(type, param, false, false);
    return bus->dispatchEvent(event);
}

// Whoever still holds the old pointer keeps that bus and its listeners alive, but later
// notifications go to the new one.
void GameDispatcher::dispose() { theBus().reset(); }

namespace {
// Names the bus in reports of its listeners' failures.
class BusDispatcher : public runtime::EventDispatcher {
public:
    std::string className() const override { return "the bus"; }
};
}  // namespace

GameDispatcher::GameDispatcher()
    : eventDispatcher(std::make_shared<BusDispatcher>()), mCaptureListeners(std::make_shared<runtime::EventDispatcher>()) {}

runtime::Subscription GameDispatcher::addEventListener(const std::string& type, const runtime::Listener& listener,
                                                       bool useCapture, int32_t priority, bool) {
    // The weak reference flag is ignored. Removal must pass the same useCapture value as the
    // registration, or it looks in the other dispatcher.
    return (useCapture ? mCaptureListeners : eventDispatcher)->addEventListener(type, listener, priority);
}

void GameDispatcher::removeEventListener(const std::string& type, const runtime::Listener& listener,
                                         bool useCapture) {
    (useCapture ? mCaptureListeners : eventDispatcher)->removeEventListener(type, listener);
}

bool GameDispatcher::dispatchEvent(runtime::Event& event) {
    // The local pointer keeps the dispatcher alive even if a listener replaces the public
    // eventDispatcher field during delivery.
    std::shared_ptr<runtime::EventDispatcher> target = eventDispatcher;
    // A target that is already set marks an event sent before, for example one a listener passes
    // on. Only a ParamEvent is cloned; another event type goes out as the same object.
    if (event.target()) {
        if (auto* p = dynamic_cast<ParamEvent*>(&event)) {
            std::shared_ptr<ParamEvent> copy = p->clone();
            return target->dispatchEvent(*copy);
        }
    }
    return target->dispatchEvent(event);
}

// A capture listener alone makes this true, although a dispatch would not call it.
bool GameDispatcher::hasEventListener(const std::string& type) const {
    return eventDispatcher->hasEventListener(type) || mCaptureListeners->hasEventListener(type);
}

bool GameDispatcher::willTrigger(const std::string& type) const { return hasEventListener(type); }

}  // namespace common::Events
