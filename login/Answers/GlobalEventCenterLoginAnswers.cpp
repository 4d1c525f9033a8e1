/*
 * Forwards the life cycle's calls to login-side singletons: the platform SDK, the notification
 * manager and the reminder controller. No state is kept here.
 */
#include "login/Answers/GlobalEventCenterLoginAnswers.h"

#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/NEMgr/NotificationMgr.h"
#include "login/GameBase/backNotify/cotroller/NotifyCtrl.h"
#include "login/GameBase/platform/PlatformSDK.h"

namespace velmora::answers {

using GameBase::platform::PlatformSDK;

// The interface returns nothing, so the SDK's result is explicitly dropped.
void GlobalEventCenterLoginAnswers::sdkSpecialCall(const std::string& name) {
    (void)PlatformSDK::getInstance().spicialCall(name);
}

void GlobalEventCenterLoginAnswers::sdkAppActive() { PlatformSDK::getInstance().onAppActive(); }

void GlobalEventCenterLoginAnswers::sdkAppDeActive() { PlatformSDK::getInstance().onAppDeActive(); }

bool GlobalEventCenterLoginAnswers::sdkShowExitAlert() { return PlatformSDK::getInstance().showExitAlert(); }

void GlobalEventCenterLoginAnswers::clearNotification() {
    GameBase::NEMgr::NotificationMgr::getInstance().clearNotification();
}

void GlobalEventCenterLoginAnswers::setBackNotify() {
    GameBase::backNotify::cotroller::NotifyCtrl::getInstance().setBackNotify();
}

// LoginProgress is a static member, so reading it needs no controller instance and does not create
// one.
int32_t GlobalEventCenterLoginAnswers::loginProgress() {
    return GameBase::Login::controller::LoginController::LoginProgress;
}

}  // namespace velmora::answers
