#pragma once
// What the login asks the main screen: to open it, its model's first data
// requests, the daily award's request after a re-login, and the line-up mark of
// a new level.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace GameBase::Login::controller {

struct LoginMainScreenAsks {
    static constexpr const char* NAME = "LoginMainScreenAsks";
    virtual ~LoginMainScreenAsks() = default;

    // The main screen (its first call builds every feature controller).
    virtual void openMainView() { common::Seams::unanswered(NAME, "openMainView"); }
    // The main model's first data requests.
    virtual void requestEssentialData() { common::Seams::unanswered(NAME, "requestEssentialData"); }
    virtual void dailyAward() { common::Seams::unanswered(NAME, "dailyAward"); }
    // The line-up slots whose unlock level is `level` light the line-up's main-page mark.
    virtual void lineupUnlockCheck(int32_t /*level*/) { common::Seams::unanswered(NAME, "lineupUnlockCheck"); }
};

}  // namespace GameBase::Login::controller
