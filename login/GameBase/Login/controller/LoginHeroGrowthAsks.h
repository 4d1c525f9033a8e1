#pragma once
// What the login asks the hero growth feature after a re-login on the main
// screen: the hero exchange offers again.
#include "services/common/Seams/Seam.h"

namespace GameBase::Login::controller {

struct LoginHeroGrowthAsks {
    static constexpr const char* NAME = "LoginHeroGrowthAsks";
    virtual ~LoginHeroGrowthAsks() = default;

    virtual void heroOfferRefresh() { common::Seams::unanswered(NAME, "heroOfferRefresh"); }
};

}  // namespace GameBase::Login::controller
