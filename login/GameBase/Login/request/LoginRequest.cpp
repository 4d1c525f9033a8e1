#include "login/GameBase/Login/request/LoginRequest.h"

#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/economyCmd/CCMD2500.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/CCMD113.h"

namespace GameBase::Login::request {

LoginRequest& LoginRequest::instance() {
    static LoginRequest request;
    return request;
}

Socket::CustomSocket& LoginRequest::server() const { return Socket::CustomSocket::getInstance(); }

void LoginRequest::send100(const std::shared_ptr<Socket::loginCmd::CCMD100>& message) {
    _CMD100 = message;
    server().sendMessage(100, message);
}

void LoginRequest::send101(const std::shared_ptr<Socket::loginCmd::CCMD101>& message) {
    server().sendMessage(101, message);
}

void LoginRequest::send102(const std::shared_ptr<Socket::loginCmd::CCMD102>& message) {
    server().sendMessage(102, message);
}

void LoginRequest::send113(const std::shared_ptr<Socket::loginCmd::CCMD113>& message) {
    server().sendMessage(113, message);
}

void LoginRequest::SetRecconTime(int32_t reconnect) {
    if (_CMD100) _CMD100->e_ReConnect = Socket::Int8(reconnect);
}

void LoginRequest::ReSend100() {
    if (_CMD100) server().sendMessage(100, _CMD100);
}

void LoginRequest::reconnectRequest() {
    auto& n = controller::LoginController::neighbours;
    auto run = [](const std::function<void()>& request) {
        if (request) request();
    };
    if (!controller::LoginController::GetInstance().isFirstLoginFinished()) run(n.requestEssentialData);
    server().sendMessage(2500, std::make_shared<Socket::economyCmd::CCMD2500>());
    server().sendMessage(4200);
    run(n.boxInfo);
    run(n.dailyAward);
    run(n.welfareInit);
    run(n.inviteData);
    run(n.friendList);
    run(n.achievements);
    run(n.activityChests);
    run(n.guildHelp);
    server().sendMessage(1809);
    run(n.arenaInit);
    run(n.heroOfferRefresh);
    run(n.rankRaceTable);
    platform::PlatformSDK::getInstance().spicialCall("reconnect");
}

}  // namespace GameBase::Login::request
