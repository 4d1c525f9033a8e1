#pragma once
// What the daily award (and the VIP controller) ask the welfare feature: to
// refresh its activity tips after a change; nothing without an answer.
#include "services/common/Seams/Seam.h"

namespace GameBase::LoginAward::control {

struct DailyAwardCtrAsks {
    static constexpr const char* NAME = "DailyAwardCtrAsks";
    virtual ~DailyAwardCtrAsks() = default;
    virtual void refreshHDTips() { common::Seams::unanswered(NAME, "refreshHDTips"); }
};

}  // namespace GameBase::LoginAward::control
