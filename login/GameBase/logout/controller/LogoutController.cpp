/*
 * Runs three ways of leaving an account and ends each with the same last step. The constructor
 * subscribes to two notices on the game bus and to the platform logout on the global dispatcher,
 * so the controller must exist before those are sent. Each handler clears the private settings,
 * closes windows, has the login controller drop its state and then calls endAccount.
 */
#include "login/GameBase/logout/controller/LogoutController.h"

#include <memory>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/gamehead/NativeStageCtrl.h"
#include "core/GameLoader.h"
#include "core/StageManager/StageProxy.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/view/ILoginView.h"
#include "login/GameBase/logout/controller/LogoutControllerAsks.h"
#include "login/GameBase/platform/PlatformEventDefine.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ModuleCmuEvents.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/Module/sysTips/tips/CloseNoticeTip.h"

namespace GameBase::logout::controller {

namespace {
using GameBase::Log::controller::Log;
using GameBase::Login::controller::LoginController;
using GameBase::WindowMgr::model::PopManager;

// Every window but the login screen in use closes.
void closeWindowsButLogin() {
    // The list stays empty when there is no login view or the view has no container; then no
    // window is spared.
    std::vector<WindowMgr::view::PopContainer*> keep;
    if (auto* view = LoginController::GetInstance().loginView())
        if (auto* window = view->container()) keep.push_back(window);
    PopManager::getInstance().popBackAll(keep);
}
}  // namespace

LogoutController::LogoutController() {
    using common::Events::GameDispatcher;
    using common::Events::ModuleCmuEvents;
    mSubs += GameDispatcher::addNotify(ModuleCmuEvents::LOGOUT_COUNT, runtime::Listener([this] { logoutHandler(); }));
    mSubs += GameDispatcher::addNotify(ModuleCmuEvents::RESET_GAME, runtime::Listener([this] { resetGameHandler(); }));
    // The platform logout travels on the root dispatcher, not on the bus. If that dispatcher is
    // not set when the controller is built, this subscription is not made later.
    if (auto root = ::GameLoader::GlobalEventDispatcher)
        mSubs += root->addEventListener(platform::PlatformEventDefine::platFormLogout,
                                        runtime::Listener([this] { platformLogout(); }));
}

// Unlike platformLogout, this leaves Config::AccountInfo as it is.
void LogoutController::logoutHandler() {
    // The next account must never see or send this one's head picture.
    common::Seams::Seam<LogoutControllerAsks>::ask().clearPrivateSettings();
    closeWindowsButLogin();
    LoginController::GetInstance().logout();
    endAccount();
}

// Reached through the platFormLogout event that the channel adapter dispatches, for a logout from
// the game or from the SDK.
void LogoutController::platformLogout() {
    Log::Add("logout event begin", Log::DEBUG);
    Config::AccountInfo::clear();
    common::Seams::Seam<LogoutControllerAsks>::ask().clearPrivateSettings();
    closeWindowsButLogin();
    LoginController::GetInstance().logout();
    Module::sysTips::tips::CloseNoticeTip::getInstance()->dispose();
    Log::Add("logout event end", Log::DEBUG);
    endAccount();
}

void LogoutController::resetGameHandler() {
    if (StageManager::StageProxy::engine()) gamehead::NativeStageCtrl::getInstance().showLogo();
    // Called without a keep list, so the login window is not spared here as it is in the two
    // logouts.
    PopManager::getInstance().popBackAll();
    LoginController::GetInstance().clearLoginRuntime();
    common::Seams::Seam<LogoutControllerAsks>::ask().clearPrivateSettings();
    AssetsMgr::GAssetsMgr::getInstance()->clearStackTexture();
    endAccount();
}

// Ends the Account lifetime only. This controller is declared with the Process lifetime, so it
// keeps its subscriptions for the next account.
void LogoutController::endAccount() { common::SingletonRegistry::endAll(common::Lifetime::Account); }

}  // namespace GameBase::logout::controller
