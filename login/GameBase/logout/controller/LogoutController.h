#pragma once
// Takes the player back to the login screen: the in-game logout (the
// disconnection alert confirmed while reconnection is barred), the channel
// account's logout (which also forgets the stored account) and the reset after
// a long absence (logo, every window closed, login state cleared, stacked
// textures released; the root then shows the login screen).
#include "platform/runtime/lang/Subscription.h"

namespace runtime {
class Event;
}

namespace GameBase::logout::controller {

class LogoutController {
public:
    static LogoutController& getInstance();
    static void resetInstance();

    // The in-game logout.
    void logout() { logoutHandler(); }
    void logoutHandler();
    void platformLogout();
    void resetGameHandler();

private:
    LogoutController();
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::logout::controller
