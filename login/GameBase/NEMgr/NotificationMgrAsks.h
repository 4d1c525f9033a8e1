#pragma once
// What the notification service asks the shell: whether the game is in the
// foreground (ShellActivityAnswers). Unanswered, it counts as active, so
// nothing is sent.
#include "services/common/Seams/Seam.h"

namespace GameBase::NEMgr {

struct NotificationMgrAsks {
    static constexpr const char* NAME = "NotificationMgrAsks";
    virtual ~NotificationMgrAsks() = default;

    virtual bool isGameActive() {
        common::Seams::unanswered(NAME, "isGameActive");
        return true;
    }
};

}  // namespace GameBase::NEMgr
