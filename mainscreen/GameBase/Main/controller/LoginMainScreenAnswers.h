#pragma once
// The main screen's answers to the login: the main view opened on login, the
// main model's first data and the daily award's request.
#include "login/GameBase/Login/controller/LoginMainScreenAsks.h"

namespace GameBase::Main::controller {

class LoginMainScreenAnswers : public Login::controller::LoginMainScreenAsks {
public:
    void openMainView() override;
    void requestEssentialData() override;
    void dailyAward() override;
};

}  // namespace GameBase::Main::controller
