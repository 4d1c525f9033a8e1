#pragma once
// What the system controller asks the guild: to leave it when the server says
// the player is no longer a member.
#include "services/common/Seams/Seam.h"

namespace Module::sysTips {

struct SysGuildAsks {
    static constexpr const char* NAME = "SysGuildAsks";
    virtual ~SysGuildAsks() = default;

    virtual void exitGuild() { common::Seams::unanswered(NAME, "exitGuild"); }
};

}  // namespace Module::sysTips
