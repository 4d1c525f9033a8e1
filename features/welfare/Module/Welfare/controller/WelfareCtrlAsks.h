#pragma once
// What the welfare hall's opener asks of the consecutive-login rewards, which
// build on the welfare feature.
#include "services/common/Seams/Seam.h"

namespace Module::Welfare::controller {

struct WelfareCtrlAsks {
    static constexpr const char* NAME = "WelfareCtrlAsks";
    virtual ~WelfareCtrlAsks() = default;

    // Shows the consecutive-login reward view (window key 40).
    virtual void showLoginRewardView() { common::Seams::unanswered(NAME, "showLoginRewardView"); }
};

}  // namespace Module::Welfare::controller
