#pragma once
// The role-creation request both role forms send: the typed name without white
// space becomes the account's nick name, a sex is drawn, an empty name shows
// the alert instead, and message 102 carries the chosen server, the device, the
// channel and the chosen starting hero.
//
// Sent once: while a request is out (until the server's 102 answer, or the
// connection's loss) a second start does nothing.
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/lang/Subscription.h"

namespace Socket::loginCmd {
class CCMD102;
}

namespace GameBase::Login::view {

class RoleCreationSend {
public:
    static constexpr int32_t EMPTY_NAME_TEXT = 1105;
    static constexpr int32_t ALERT_WIDTH = 370;
    static constexpr int32_t ALERT_HEIGHT = 200;

    RoleCreationSend();
    ~RoleCreationSend();

    // `invite` absent: the field is left unset (a blank on the wire).
    // True when the request went out.
    bool start(const std::string& typedName, const std::optional<std::string>& invite);

    bool waiting() const { return mWaiting; }
    // Forgets the request under way (the form is closed).
    void reset();

    // The typed name with every white-space character removed.
    static std::string withoutWhiteSpace(const std::string& text);
    // The message as it would be sent for the account record as it is.
    static std::shared_ptr<Socket::loginCmd::CCMD102> message(const std::optional<std::string>& invite);

private:
    void listen();

    bool mWaiting = false;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::Login::view
