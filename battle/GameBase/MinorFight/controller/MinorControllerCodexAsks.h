#pragma once
// What the run controller asks of the codex on logout: forget the account.
// Unanswered: nothing to forget.
#include "services/common/Seams/Seam.h"

namespace GameBase::MinorFight::controller {

struct MinorControllerCodexAsks {
    static constexpr const char* NAME = "MinorControllerCodexAsks";
    virtual ~MinorControllerCodexAsks() = default;

    virtual void tuJianLogout() { ::common::Seams::unanswered(NAME, "tuJianLogout"); }
};

}  // namespace GameBase::MinorFight::controller
