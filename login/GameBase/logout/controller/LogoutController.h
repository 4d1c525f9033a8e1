#pragma once
// The logout controller. Partial until the login issue: on the reset after a
// long absence it shows the logo on the native stage; the rest of its tear-down
// (pop-ups, login state, stacked textures) comes with that issue.
#include "platform/runtime/lang/Subscription.h"

namespace GameBase::logout::controller {

class LogoutController {
public:
    static LogoutController& getInstance();
    static void resetInstance();

private:
    LogoutController();
    void onResetGame();
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::logout::controller
