#pragma once
// What the login asks the social feature after a re-login on the main screen:
// the friend list again.
#include "services/common/Seams/Seam.h"

namespace GameBase::Login::controller {

struct LoginSocialAsks {
    static constexpr const char* NAME = "LoginSocialAsks";
    virtual ~LoginSocialAsks() = default;

    virtual void friendList() { common::Seams::unanswered(NAME, "friendList"); }
};

}  // namespace GameBase::Login::controller
