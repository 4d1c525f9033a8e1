#pragma once
// What every logout and the long-absence reset ask the settings: to forget the per-account ones.
#include "services/common/Seams/Seam.h"

namespace GameBase::logout::controller {

struct LogoutControllerAsks {
    static constexpr const char* NAME = "LogoutControllerAsks";
    virtual ~LogoutControllerAsks() = default;

    virtual void clearPrivateSettings() { common::Seams::unanswered(NAME, "clearPrivateSettings"); }
};

}  // namespace GameBase::logout::controller
