#pragma once
// The game's answer to the notification service: the engine shell's own
// activity flag.
#include "login/GameBase/NEMgr/NotificationMgrAsks.h"

namespace GameBase::NEMgr {

class ShellActivityAnswers : public NotificationMgrAsks {
public:
    bool isGameActive() override;
};

}  // namespace GameBase::NEMgr
