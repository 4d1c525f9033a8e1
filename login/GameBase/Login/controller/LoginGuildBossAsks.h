#pragma once
// What the login asks the guild boss after a re-login on the main screen: the
// chosen time slot (its activity window comes with the answer) and the boss
// state, which the home page's guild boss marker reads.
#include "services/common/Seams/Seam.h"

namespace GameBase::Login::controller {

struct LoginGuildBossAsks {
    static constexpr const char* NAME = "LoginGuildBossAsks";
    virtual ~LoginGuildBossAsks() = default;

    virtual void guildBossState() { common::Seams::unanswered(NAME, "guildBossState"); }
};

}  // namespace GameBase::Login::controller
