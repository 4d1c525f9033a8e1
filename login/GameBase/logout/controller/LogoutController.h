#pragma once
// Takes the player back to the login screen: the in-game logout (the
// disconnection alert confirmed while reconnection is barred), the channel
// account's logout (which also forgets the stored account) and the reset after
// a long absence (logo, every window closed, login state cleared, stacked
// textures released; the root then shows the login screen). After each, the
// singletons of the account that left are ended (SingletonRegistry), so the
// next login starts from empty ones.
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class Event;
}

namespace GameBase::logout::controller {

class LogoutController {
    VELMORA_SINGLETON(LogoutController, Ref, getInstance, Process)
public:
    // The in-game logout.
    void logout() { logoutHandler(); }
    void logoutHandler();
    void platformLogout();
    void resetGameHandler();

private:
    LogoutController();
    // Last step of each handler: nothing of the account that left lives on.
    static void endAccount();
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::logout::controller
