#pragma once
// The plain login screen, for builds without a channel screen; a logout keeps
// it open while every other window closes. Unlike the channel screen it offers
// the account entry panel on "loginCount", and a touch on the invitation line
// is taken once per showing of the line. One instance for the process.
#include <memory>
#include <string>

#include "login/GameBase/Login/view/LoginScreen.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::Login::view {

class EnterPanel;

class LoginView : public LoginScreen {
    VELMORA_SINGLETON_WITH_TEXT(LoginView, Shared, instance, Process, "single instance error ! LoginView.as")
public:
    static constexpr int32_t TIP_TEXT = 1101;
    static constexpr double TIP_SIZE = 28;

    // instance(): made on first use; unlike the channel screen it is built when first shown.
    static bool exists();
    // Takes the screen down and drops it, as resetInstance().
    static void disposeStatic();
    void endSingleton();

    LoginView();
    ~LoginView() override;

    void removeTip();

    const std::shared_ptr<EnterPanel>& loginCountView() const { return _loginCountView; }

    std::string className() const override { return "LoginView"; }

protected:
    void placeLogoTexture() override;
    bool channelDim() const override;
    void complete2(const std::shared_ptr<engine::animation::Tween>& first,
                   const std::shared_ptr<engine::animation::Tween>& second) override;
    void onLogin(engine::events::Event* event) override;
    void initMore() override;
    void addMoreEvents() override;
    void dropMorePanels(bool forget) override;

private:
    void showTip();
    void onLoginCount();

    std::shared_ptr<EnterPanel> _loginCountView;
};

}  // namespace GameBase::Login::view
