#pragma once
// What the login asks the rewards feature after a re-login on the main screen:
// the achievements and the activity chests again.
#include "services/common/Seams/Seam.h"

namespace GameBase::Login::controller {

struct LoginRewardsAsks {
    static constexpr const char* NAME = "LoginRewardsAsks";
    virtual ~LoginRewardsAsks() = default;

    virtual void achievements() { common::Seams::unanswered(NAME, "achievements"); }
    virtual void activityChests() { common::Seams::unanswered(NAME, "activityChests"); }
};

}  // namespace GameBase::Login::controller
