#pragma once
// What the run controller asks of the guild boss when its fight ends: the
// result request. Unanswered: logged, nothing is requested.
#include "services/common/Seams/Seam.h"

namespace GameBase::MinorFight::controller {

struct MinorControllerGuildBossAsks {
    static constexpr const char* NAME = "MinorControllerGuildBossAsks";
    virtual ~MinorControllerGuildBossAsks() = default;

    virtual void guildBossResult() { ::common::Seams::unanswered(NAME, "guildBossResult"); }
};

}  // namespace GameBase::MinorFight::controller
