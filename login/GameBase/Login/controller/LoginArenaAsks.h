#pragma once
// What the login asks the arena after a re-login on the main screen: its data
// again.
#include "services/common/Seams/Seam.h"

namespace GameBase::Login::controller {

struct LoginArenaAsks {
    static constexpr const char* NAME = "LoginArenaAsks";
    virtual ~LoginArenaAsks() = default;

    virtual void arenaInit() { common::Seams::unanswered(NAME, "arenaInit"); }
};

}  // namespace GameBase::Login::controller
