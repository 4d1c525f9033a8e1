/*
 * Fills in the hooks of the shared login screen for channel builds. When the logo tween completes,
 * complete2 picks one of three ways on: hand over to the platform SDK for an account switch, log
 * in at once for certain channels, or show the touch line and wait. A touch then leads through
 * onLogin to login, and openLogin clears the line and its listeners.
 */
#include "login/GameBase/Login/view/PlatFormLoginView.h"

#include "core/Config/AccountInfo.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/text/TextField.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "platform/runtime/lang/Error.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace GameBase::Login::view {

namespace {

bool channelCallsLoginItself() {
    int32_t code = GameBase::platform::PlatformSDK::PLATFORM_NAME;
    return code == 17 || code == 43;
}

}  // namespace

// Built once owned: its loads and listeners hold it weakly.
void PlatFormLoginView::afterCreate() { init(); }

bool PlatFormLoginView::exists() { return ::common::Singleton<PlatFormLoginView>::slot() != nullptr; }

void PlatFormLoginView::endSingleton() {
    destory();
    removeFromParent();
}

PlatFormLoginView::PlatFormLoginView() : LoginScreen(1, 0, 0) {}

PlatFormLoginView::~PlatFormLoginView() = default;

void PlatFormLoginView::placeLogoTexture() {
    _logo->setTexture(common::uiComponents::manager::TextureManager::instance().getTexture(ATLAS, LOGO));
    _logo->setWidth(579);
    _logo->setHeight(211);
    _logo->setAutoSize(true);
}

bool PlatFormLoginView::channelDim() const { return true; }

void PlatFormLoginView::complete2(const std::shared_ptr<engine::animation::Tween>& first,
                                  const std::shared_ptr<engine::animation::Tween>& second) {
    if (Config::AccountInfo::switchAndLogin) {
        if (_tip) {
            _tip->removeFromParent();
            // The pointer is dropped as well as the child: a line still held would make a later
            // complete2 return before it makes a new line and listens.
            _tip.reset();
        }
        GameBase::platform::PlatformSDK::getInstance().spicialCall("swichtandlogin");
        return;
    }
    removeTweens(first, second);
    if (channelCallsLoginItself()) {
        // The flag lets this path log in once, however often the tween completes while it stays
        // set.
        if (!m_isCallLogin) {
            login();
            m_isCallLogin = true;
        }
        return;
    }
    if (_tip) return;
    makeTip(TIP_TEXT, TIP_SIZE);
    listenForLogin();
}

// The touch listeners stay armed here, so a further touch calls login again until openLogin clears
// them.
void PlatFormLoginView::onLogin(engine::events::Event* event) { login(); }

void PlatFormLoginView::openLogin() {
    if (_tip && _tip->parent()) _tip->removeFromParent();
    // Cleared before the base opens the login, so touches on background or logo no longer start
    // another one.
    mTouch.clear();
    LoginScreen::openLogin();
}

}  // namespace GameBase::Login::view
