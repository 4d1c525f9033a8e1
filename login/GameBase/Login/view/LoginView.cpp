/*
 * Fills in the hooks of the shared login screen for the plain variant. Once the logo tween
 * completes, complete2 shows the touch line and arms the touch listeners; a touch reaches onLogin,
 * which disarms them, hides the line and calls login. Beside this path stands the account entry
 * panel: initMore makes it, the loginCount notice shows it and dropMorePanels takes it down.
 */
#include "login/GameBase/Login/view/LoginView.h"

#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/text/TextField.h"
#include "login/GameBase/Login/view/EnterPanel.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace GameBase::Login::view {

bool LoginView::exists() { return ::common::Singleton<LoginView>::slot() != nullptr; }

void LoginView::disposeStatic() { resetInstance(); }

void LoginView::endSingleton() {
    destory();
    removeFromParent();
    dispose();
}

LoginView::LoginView() : LoginScreen(0, 640, 960) {}

LoginView::~LoginView() = default;

void LoginView::initMore() {
    if (!_loginCountView) _loginCountView = std::make_shared<EnterPanel>();
}

void LoginView::addMoreEvents() {
    bus() += common::Events::GameDispatcher::addNotify(
        "loginCount", runtime::Listener(mLife.bind([this](runtime::Event*) { onLoginCount(); })));
}

void LoginView::dropMorePanels(bool forget) {
    if (_loginCountView) _loginCountView->removeFromStage();
    // Without forget the panel is kept for the next loginCount; with it, the next initMore makes a
    // new one, since that creates only when the pointer is null.
    if (forget) _loginCountView.reset();
}

void LoginView::onLoginCount() {
    if (_loginCountView) _loginCountView->addToStage(this);
}

void LoginView::placeLogoTexture() {
    _logo->setAutoSize(true);
    _logo->setTexture(common::uiComponents::manager::TextureManager::instance().getTexture(ATLAS, LOGO));
}

bool LoginView::channelDim() const { return false; }

void LoginView::complete2(const std::shared_ptr<engine::animation::Tween>& first,
                          const std::shared_ptr<engine::animation::Tween>&) {
    removeTweens(first, nullptr);
    showTip();
}

void LoginView::showTip() {
    // The line is made once and added again on later showings, because removeTip takes it off its
    // parent but keeps the pointer.
    if (_tip) {
        addChild(_tip);
    } else {
        makeTip(TIP_TEXT, TIP_SIZE);
    }
    listenForLogin();
}

void LoginView::onLogin(engine::events::Event* event) {
    // Dropping the listeners runs inside this very listener; the event system
    // keeps the one being called alive until it returns.
    mTouch.clear();
    removeTip();
    login();
}

void LoginView::removeTip() {
    if (_tip && _tip->parent()) _tip->removeFromParent();
}

}  // namespace GameBase::Login::view
