#pragma once
// The login screen of channel builds, the one the login controller takes. One
// instance for the process.
#include <memory>
#include <string>

#include "login/GameBase/Login/view/LoginScreen.h"

namespace GameBase::Login::view {

class PlatFormLoginView : public LoginScreen {
public:
    static constexpr int32_t TIP_TEXT = 1102;
    static constexpr double TIP_SIZE = 40;

    static const std::shared_ptr<PlatFormLoginView>& instance();
    static bool exists();
    static void resetInstance();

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
