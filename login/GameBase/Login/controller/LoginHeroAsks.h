#pragma once
// What the login asks the hero roster: the line-up slots that a new account
// level opens light the line-up's mark on the home page.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace GameBase::Login::controller {

struct LoginHeroAsks {
    static constexpr const char* NAME = "LoginHeroAsks";
    virtual ~LoginHeroAsks() = default;

    virtual void lineupUnlockCheck(int32_t /*level*/) { common::Seams::unanswered(NAME, "lineupUnlockCheck"); }
};

}  // namespace GameBase::Login::controller
