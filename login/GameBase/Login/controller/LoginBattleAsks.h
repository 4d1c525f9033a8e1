#pragma once
// What the login asks the battle: to start the opening battle scene. The battle
// calls LoginController::gotoMainView() when it is over; unanswered, the login
// goes straight to the main screen.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace GameBase::Login::controller {

struct LoginBattleAsks {
    static constexpr const char* NAME = "LoginBattleAsks";
    virtual ~LoginBattleAsks() = default;

    virtual void switchScene(int32_t /*scene*/) { common::Seams::unanswered(NAME, "switchScene"); }
};

}  // namespace GameBase::Login::controller
