#pragma once
// The battle's answer to the login: the opening battle scene. A bundle without
// the opening dungeons goes straight to the main screen.
#include "login/GameBase/Login/controller/LoginBattleAsks.h"

namespace GameBase::MinorFight::controller {

class LoginBattleAnswers : public Login::controller::LoginBattleAsks {
public:
    void switchScene(int32_t scene) override;
};

}  // namespace GameBase::MinorFight::controller
