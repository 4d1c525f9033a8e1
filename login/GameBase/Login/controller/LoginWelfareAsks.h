#pragma once
// What the login asks the welfare feature after a re-login on the main screen:
// its data again (chest, welfare, invitations).
#include "services/common/Seams/Seam.h"

namespace GameBase::Login::controller {

struct LoginWelfareAsks {
    static constexpr const char* NAME = "LoginWelfareAsks";
    virtual ~LoginWelfareAsks() = default;

    virtual void boxInfo() { common::Seams::unanswered(NAME, "boxInfo"); }
    virtual void welfareInit() { common::Seams::unanswered(NAME, "welfareInit"); }
    virtual void inviteData() { common::Seams::unanswered(NAME, "inviteData"); }
};

}  // namespace GameBase::Login::controller
