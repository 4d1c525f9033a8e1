/*
 * Makes the channel SDK's pause call, then runs the action within the same call, skipping an empty
 * one.
 */
#include "services/common/Events/GlobalEventAction.h"

#include "services/common/Events/GlobalEventCenterLoginAsks.h"

namespace common::Events {

bool GlobalEventAction::beforeActivity(const std::function<void()>& action) {
    Seams::Seam<GlobalEventCenterLoginAsks>::ask().sdkSpecialCall(PAUSE);
    if (action) action();
    return true;
}

}  // namespace common::Events
