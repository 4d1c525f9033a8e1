#include "login/GameBase/Login/request/LoginRequest.h"

#include "net/Socket/CustomSocket.h"
#include "net/Socket/loginCmd/CCMD102.h"

namespace GameBase::Login::request {

LoginRequest& LoginRequest::instance() {
    static LoginRequest request;
    return request;
}

void LoginRequest::send102(const std::shared_ptr<Socket::loginCmd::CCMD102>& message) {
    Socket::CustomSocket::getInstance().sendMessage(CMD_CREATE_ROLE, message);
}

}  // namespace GameBase::Login::request
