#include "login/GameBase/logout/controller/LogoutController.h"

#include <memory>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/gamehead/NativeStageCtrl.h"
#include "core/StageManager/StageProxy.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ModuleCmuEvents.h"

namespace GameBase::logout::controller {

namespace {
std::unique_ptr<LogoutController> gLogoutController;
}

LogoutController& LogoutController::getInstance() {
    if (!gLogoutController) gLogoutController.reset(new LogoutController());
    return *gLogoutController;
}

void LogoutController::resetInstance() { gLogoutController.reset(); }

LogoutController::LogoutController() {
    mSubs += common::Events::GameDispatcher::addNotify(common::Events::ModuleCmuEvents::RESET_GAME,
                                                       runtime::Listener([this] { onResetGame(); }));
}

void LogoutController::onResetGame() {
    if (StageManager::StageProxy::engine()) gamehead::NativeStageCtrl::getInstance().showLogo();
    AssetsMgr::GAssetsMgr::getInstance()->clearStackTexture();
}

}  // namespace GameBase::logout::controller
