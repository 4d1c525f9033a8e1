/*
 * Answers the version check without a channel SDK: after noting the unanswered call, it sends the
 * completion notice itself, so the start-up flow can go on.
 */
#include "core/GameBase/StartGame/UpdateLoadingAsks.h"

#include "core/GameBase/StartGame/UpdateLoading.h"
#include "services/common/Events/GameDispatcher.h"

namespace GameBase::StartGame {

void UpdateLoadingAsks::updateVersion() {
    common::Seams::unanswered(NAME, "updateVersion");
    common::Events::GameDispatcher::sendNotify(UpdateLoading::PLATFORM_UPDATE_CHECK_COMPLETE,
                                               runtime::Value::object({{"data", -1}}));
}

}  // namespace GameBase::StartGame
