#pragma once
// The login's requests to the game server. Partial until the login controller's
// issue: role creation only.
#include <memory>

namespace Socket::loginCmd {
class CCMD102;
}

namespace GameBase::Login::request {

class LoginRequest {
public:
    static constexpr int32_t CMD_CREATE_ROLE = 102;

    static LoginRequest& instance();

    void send102(const std::shared_ptr<Socket::loginCmd::CCMD102>& message);
};

}  // namespace GameBase::Login::request
