#include "services/common/Events/GlobalEventAction.h"

#include "services/common/Events/GlobalEventCenter.h"

namespace common::Events {

bool GlobalEventAction::beforeActivity(const std::function<void()>& action) {
    if (GlobalEventCenter::neighbours.sdkSpecialCall) GlobalEventCenter::neighbours.sdkSpecialCall(PAUSE);
    if (action) action();
    return true;
}

}  // namespace common::Events
