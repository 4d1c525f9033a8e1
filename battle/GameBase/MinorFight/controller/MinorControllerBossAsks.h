#pragma once
// What the run controller asks of the boss feature when a boss attack or a
// world boss fight ends: the award and the result requests. Unanswered: logged,
// nothing is requested.
#include "services/common/Seams/Seam.h"

namespace GameBase::MinorFight::controller {

struct MinorControllerBossAsks {
    static constexpr const char* NAME = "MinorControllerBossAsks";
    virtual ~MinorControllerBossAsks() = default;

    virtual void bossAttackAward() { ::common::Seams::unanswered(NAME, "bossAttackAward"); }
    virtual void airBossResult() { ::common::Seams::unanswered(NAME, "airBossResult"); }
};

}  // namespace GameBase::MinorFight::controller
