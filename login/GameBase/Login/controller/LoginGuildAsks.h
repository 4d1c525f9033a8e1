#pragma once
// What the login asks the guild after a re-login on the main screen: its help
// requests again.
#include "services/common/Seams/Seam.h"

namespace GameBase::Login::controller {

struct LoginGuildAsks {
    static constexpr const char* NAME = "LoginGuildAsks";
    virtual ~LoginGuildAsks() = default;

    virtual void guildHelp() { common::Seams::unanswered(NAME, "guildHelp"); }
};

}  // namespace GameBase::Login::controller
