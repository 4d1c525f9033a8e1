#pragma once
// What the guild battle controller asks of the tower: a pushed scene of a tower
// or hero hall run is the tower's to enter. Unanswered: the scene is dropped.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace Module::GuildBattle::controller {

struct GuildBattleCtrlTowerAsks {
    static constexpr const char* NAME = "GuildBattleCtrlTowerAsks";
    virtual ~GuildBattleCtrlTowerAsks() = default;

    virtual void setSceneID(int32_t /*scene*/) { ::common::Seams::unanswered(NAME, "setSceneID"); }
};

}  // namespace Module::GuildBattle::controller
