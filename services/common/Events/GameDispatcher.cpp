#include "services/common/Events/GameDispatcher.h"

#include <algorithm>

#include "platform/runtime/lang/Trace.h"
#include "services/common/Events/ParamEvent.h"

namespace common::Events {

namespace {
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

void GameDispatcher::addNotify(const std::string& type, const runtime::Listener& listener) {
    getInstance()->addEventListener(type, listener, false, 0, false);
}

void GameDispatcher::removeNotify(const std::string& type, const runtime::Listener& listener) {
    getInstance()->removeEventListener(type, listener, false);
}

bool GameDispatcher::sendNotify(const std::string& type, const runtime::Value& param) {
    std::shared_ptr<GameDispatcher> bus = getInstance();  // alive for the whole delivery
    ParamEvent event(type, param, false, false);
    return bus->dispatchEvent(event);
}

void GameDispatcher::dispose() { theBus().reset(); }

GameDispatcher::GameDispatcher() : eventDispatcher(std::make_shared<runtime::EventDispatcher>()) {}

GameDispatcher::Registration* GameDispatcher::find(const std::string& type, const runtime::Listener& listener,
                                                   bool useCapture) {
    for (Registration& r : mRegistrations)
        if (r.useCapture == useCapture && r.type == type && r.listener == listener) return &r;
    return nullptr;
}

void GameDispatcher::addEventListener(const std::string& type, const runtime::Listener& listener, bool useCapture,
                                      int32_t priority, bool) {
    if (find(type, listener, useCapture)) return;  // one registration per listener
    runtime::Listener original = listener;
    runtime::Listener guarded([original, type](runtime::Event* e) {
        try {
            original(e);
        } catch (const std::exception& ex) {
            runtime::reportUncaught("bus listener of \"" + type + "\"", ex);
        } catch (...) {
            runtime::reportUncaught("bus listener of \"" + type + "\"");
        }
    });
    mRegistrations.push_back(Registration{type, useCapture, listener, guarded});
    if (!useCapture) eventDispatcher->addEventListener(type, guarded, priority);
}

void GameDispatcher::removeEventListener(const std::string& type, const runtime::Listener& listener,
                                         bool useCapture) {
    Registration* r = find(type, listener, useCapture);
    if (!r) return;
    if (!useCapture) eventDispatcher->removeEventListener(type, r->guarded);
    mRegistrations.erase(mRegistrations.begin() + (r - mRegistrations.data()));
}

bool GameDispatcher::dispatchEvent(runtime::Event& event) {
    std::shared_ptr<runtime::EventDispatcher> target = eventDispatcher;
    if (event.target()) {
        if (auto* p = dynamic_cast<ParamEvent*>(&event)) {
            std::shared_ptr<ParamEvent> copy = p->clone();
            return target->dispatchEvent(*copy);
        }
    }
    return target->dispatchEvent(event);
}

bool GameDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(mRegistrations.begin(), mRegistrations.end(),
                       [&](const Registration& r) { return r.type == type; });
}

bool GameDispatcher::willTrigger(const std::string& type) const { return hasEventListener(type); }

}  // namespace common::Events
