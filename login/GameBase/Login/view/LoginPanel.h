#pragma once
// The panel under the logo after the channel login: the server the player will
// enter with its state, a button for the server list and the enter button.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace GameBase::Login::view {

class LoginPanel : public WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "login/login_item.ui";
    static constexpr const char* SELECT_BUTTON = "_N_btn_selectbtn";
    static constexpr const char* LOGIN_BUTTON = "_N_btn_loginbtn";
    static constexpr const char* NAME_LABEL = "_N_label_fwqnametext";
    static constexpr const char* STATE_LABEL = "_N_label_fwqzttext";
    static constexpr const char* COOKIE_FILE = "cookie.data";

    LoginPanel() = default;
    ~LoginPanel() override;

    void addToStage(engine::display::DisplayObjectContainer* parent);
    void removeFromStage();
    void destory();
    void onUpdateSelectServer();
    void onTouchHandle(engine::events::TouchEvent* event);
    // The text of the notice that keeps the player out of a server of this
    // status, 0 when it does not. Compared exactly, letter case included.
    static int32_t blockingNotice(const std::string& status);
    // The enter button: checks the chosen server, points the connection at it
    // and hands over to the login controller.
    void enter();

    std::string className() const override { return "LoginPanel"; }

protected:
    void onInitView() override;

private:
    void createView();
    void addEvent();
    void delEvent();
    void layout();
    // The chosen server's entry; null when the login data knows none.
    runtime::Value chosenServer() const;

    runtime::Subscriptions mBus;
};

}  // namespace GameBase::Login::view
