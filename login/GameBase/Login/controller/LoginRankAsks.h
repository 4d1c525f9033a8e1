#pragma once
// What the login asks the ranking feature after a re-login on the main screen:
// the rank race table again.
#include "services/common/Seams/Seam.h"

namespace GameBase::Login::controller {

struct LoginRankAsks {
    static constexpr const char* NAME = "LoginRankAsks";
    virtual ~LoginRankAsks() = default;

    virtual void rankRaceTable() { common::Seams::unanswered(NAME, "rankRaceTable"); }
};

}  // namespace GameBase::Login::controller
