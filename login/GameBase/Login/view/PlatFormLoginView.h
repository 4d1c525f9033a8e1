#pragma once
// The login screen of channel builds, the one the login controller takes. One
// instance for the process.
#include <memory>
#include <string>

#include "login/GameBase/Login/view/LoginScreen.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::Login::view {

class PlatFormLoginView : public LoginScreen {
    VELMORA_SINGLETON_WITH_TEXT(PlatFormLoginView, Shared, instance, Process, "single instance error ! LoginView.as")
public:
    static constexpr int32_t TIP_TEXT = 1102;
    static constexpr double TIP_SIZE = 40;

    // instance(): made and built on first use.
    void afterCreate();
    static bool exists();
    // resetInstance() takes the screen down without disposing it.
    void endSingleton();

    PlatFormLoginView();
    ~PlatFormLoginView() override;

    void openLogin() override;

    std::string className() const override { return "PlatFormLoginView"; }

protected:
    void placeLogoTexture() override;
    bool channelDim() const override;
    void complete2(const std::shared_ptr<engine::animation::Tween>& first,
                   const std::shared_ptr<engine::animation::Tween>& second) override;
    void onLogin(engine::events::Event* event) override;
};

}  // namespace GameBase::Login::view
