#pragma once
// What the login asks the main screen: to open it, its model's first data
// requests and the daily award's request after a re-login.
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
};

}  // namespace GameBase::Login::controller
