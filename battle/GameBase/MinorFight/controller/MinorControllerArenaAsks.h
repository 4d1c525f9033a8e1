#pragma once
// What the run controller asks of the arena when an arena battle ends: its
// result request. Unanswered: logged, nothing is requested.
#include "services/common/Seams/Seam.h"

namespace GameBase::MinorFight::controller {

struct MinorControllerArenaAsks {
    static constexpr const char* NAME = "MinorControllerArenaAsks";
    virtual ~MinorControllerArenaAsks() = default;

    virtual void pvpResult() { ::common::Seams::unanswered(NAME, "pvpResult"); }
};

}  // namespace GameBase::MinorFight::controller
