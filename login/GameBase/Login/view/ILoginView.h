#pragma once
// What the login controller drives of a login screen. The screen in use is
// handed to the controller with LoginController::setLoginView.
namespace GameBase::WindowMgr::view {
class PopContainer;
}

namespace GameBase::Login::view {

class ILoginView {
public:
    virtual ~ILoginView() = default;

    // true (re)builds and shows the screen, false closes it. A screen that is a
    // PopContainer forwards both to the container's own.
    virtual bool isPop() const = 0;
    virtual void setIsPop(bool value) = 0;
    // Switches the screen to role creation (the account has no role on the server).
    virtual void onCreateRole() = 0;
    // Starts the screen's channel-login entry.
    virtual void openLogin() = 0;
    // Shows the server and login panel, with its enter button usable again.
    virtual void showLoginPanel() = 0;
    // The window the screen stands in, kept open when every other window is
    // closed on a logout; null when it is no window.
    virtual WindowMgr::view::PopContainer* container() = 0;
};

}  // namespace GameBase::Login::view
