#pragma once
// What the run controller asks of the ranking race on logout: forget the
// account. Unanswered: nothing to forget.
#include "services/common/Seams/Seam.h"

namespace GameBase::MinorFight::controller {

struct MinorControllerRankAsks {
    static constexpr const char* NAME = "MinorControllerRankAsks";
    virtual ~MinorControllerRankAsks() = default;

    virtual void chongBangLogout() { ::common::Seams::unanswered(NAME, "chongBangLogout"); }
};

}  // namespace GameBase::MinorFight::controller
