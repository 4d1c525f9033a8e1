#pragma once
// Who shows the disconnection alert. The login shows the UI library's modal
// alert itself; tests provide this seam to see the alert and answer it.
#include <functional>
#include <string>

#include "services/common/Seams/Seam.h"

namespace GameBase::Login::controller {

struct LoginAlertAsks {
    static constexpr const char* NAME = "LoginAlertAsks";
    virtual ~LoginAlertAsks() = default;

    // The message, the OK caption and the OK's answer.
    virtual void showDisconnectAlert(const std::string& /*text*/, const std::string& /*okLabel*/,
                                     std::function<void()> /*ok*/) {
        common::Seams::unanswered(NAME, "showDisconnectAlert");
    }
};

}  // namespace GameBase::Login::controller
