#pragma once
// The game's answer to the web requests' warnings: the warning tip once there
// is a tips layer, the game log before.
#include "login/GameBase/Login/request/WebRequestAsks.h"

namespace GameBase::Login::request {

class WarnTipAnswers : public WebRequestAsks {
public:
    void showWarnTip(const std::string& text) override;
};

}  // namespace GameBase::Login::request
