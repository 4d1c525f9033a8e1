#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"

#include "services/common/Events/ParamEvent.h"

namespace GameBase::MinorFight::event {

namespace {
std::shared_ptr<MinorDispatcher>& dispatcherSlot() {
    static std::shared_ptr<MinorDispatcher> slot;
    return slot;
}
}  // namespace

std::shared_ptr<MinorDispatcher> MinorDispatcher::getInstance() {
    auto& slot = dispatcherSlot();
    if (!slot) slot = std::make_shared<MinorDispatcher>();
    return slot;
}

void MinorDispatcher::disposeStatic() { dispatcherSlot().reset(); }

bool MinorDispatcher::simpleDispatch(const std::string& type, const runtime::Value& data) {
    common::Events::ParamEvent event(type, data);
    dispatchEvent(event);
    return false;
}

}  // namespace GameBase::MinorFight::event
