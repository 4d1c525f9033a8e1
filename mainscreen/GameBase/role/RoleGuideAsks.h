#pragma once
// What the level-up prompt asks the newcomer guide: to silence its taps while
// the prompt shows; nothing without an answer.
#include "services/common/Seams/Seam.h"

namespace GameBase::role {

struct RoleGuideAsks {
    static constexpr const char* NAME = "RoleGuideAsks";
    virtual ~RoleGuideAsks() = default;
    virtual void setGuideInteractive(bool /*enabled*/) { common::Seams::unanswered(NAME, "setGuideInteractive"); }
};

}  // namespace GameBase::role
