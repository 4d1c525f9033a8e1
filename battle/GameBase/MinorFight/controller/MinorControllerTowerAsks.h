#pragma once
// What the run controller asks of the gem dungeons on logout: forget the
// account. Unanswered: nothing to forget.
#include "services/common/Seams/Seam.h"

namespace GameBase::MinorFight::controller {

struct MinorControllerTowerAsks {
    static constexpr const char* NAME = "MinorControllerTowerAsks";
    virtual ~MinorControllerTowerAsks() = default;

    virtual void gemcopyLogout() { ::common::Seams::unanswered(NAME, "gemcopyLogout"); }
};

}  // namespace GameBase::MinorFight::controller
