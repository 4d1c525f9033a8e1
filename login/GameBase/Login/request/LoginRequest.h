#pragma once
// Sends the login messages. Keeps the last login message sent, to send it again
// marked as a reconnection once the connection is back.
#include <cstdint>
#include <memory>

namespace runtime {
class Value;
}
namespace Socket {
class CustomSocket;
}
namespace Socket::loginCmd {
class CCMD100;
class CCMD101;
class CCMD102;
class CCMD113;
}  // namespace Socket::loginCmd

namespace GameBase::Login::request {

class LoginRequest {
public:
    static LoginRequest& instance();
    Socket::CustomSocket& server() const;

    // Keeps the message and sends it as 100.
    void send100(const std::shared_ptr<Socket::loginCmd::CCMD100>& message);
    void send101(const std::shared_ptr<Socket::loginCmd::CCMD101>& message);
    void send102(const std::shared_ptr<Socket::loginCmd::CCMD102>& message);
    void send113(const std::shared_ptr<Socket::loginCmd::CCMD113>& message);
    // Marks the kept login message as a reconnection (e_ReConnect); nothing when none is kept.
    void SetRecconTime(int32_t reconnect);
    // Sends the kept login message again; nothing when none is kept.
    void ReSend100();
    // The data requests after a re-login on the main screen, in their order.
    void reconnectRequest();

    static const std::shared_ptr<Socket::loginCmd::CCMD100>& kept() { return _CMD100; }
    // Forgets the kept message (tests).
    static void reset() { _CMD100.reset(); }

private:
    static inline std::shared_ptr<Socket::loginCmd::CCMD100> _CMD100;
};

}  // namespace GameBase::Login::request
