#include "login/GameBase/logout/controller/LogoutController.h"

#include <memory>

#include "core/GameBase/gamehead/NativeStageCtrl.h"
#include "core/StageManager/StageProxy.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ModuleCmuEvents.h"

namespace GameBase::logout::controller {

namespace {
std::unique_ptr<LogoutController> gInstance;
}

LogoutController& LogoutController::getInstance() {
    if (!gInstance) gInstance.reset(new LogoutController());
    return *gInstance;
}

void LogoutController::resetInstance() { gInstance.reset(); }

LogoutController::LogoutController() {
    mSubs += common::Events::GameDispatcher::addNotify(common::Events::ModuleCmuEvents::RESET_GAME,
                                                       runtime::Listener([this] { onResetGame(); }));
}

void LogoutController::onResetGame() {
    if (StageManager::StageProxy::engine()) gamehead::NativeStageCtrl::getInstance().showLogo();
}

}  // namespace GameBase::logout::controller
