/*
 * Sends the login messages through the shared game socket and asks the features for their data
 * again after a reconnection. Message 100 is the one kept after sending: SetRecconTime changes the
 * kept copy and ReSend100 sends it again, so send100 has to come first. reconnectRequest reaches
 * the features through seams, so this code does not depend on their classes.
 */
#include "login/GameBase/Login/request/LoginRequest.h"

#include "login/GameBase/Login/controller/LoginArenaAsks.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/controller/LoginGuildAsks.h"
#include "login/GameBase/Login/controller/LoginGuildBossAsks.h"
#include "login/GameBase/Login/controller/LoginHeroGrowthAsks.h"
#include "login/GameBase/Login/controller/LoginMainScreenAsks.h"
#include "login/GameBase/Login/controller/LoginRankAsks.h"
#include "login/GameBase/Login/controller/LoginRewardsAsks.h"
#include "login/GameBase/Login/controller/LoginSocialAsks.h"
#include "login/GameBase/Login/controller/LoginWelfareAsks.h"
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
    // Shares ownership with the caller instead of copying, so a later change to that object also
    // shows in what ReSend100 sends.
    _CMD100 = message;
    server().send(message);
}

void LoginRequest::send101(const std::shared_ptr<Socket::loginCmd::CCMD101>& message) { server().send(message); }

void LoginRequest::send102(const std::shared_ptr<Socket::loginCmd::CCMD102>& message) { server().send(message); }

void LoginRequest::send113(const std::shared_ptr<Socket::loginCmd::CCMD113>& message) { server().send(message); }

void LoginRequest::SetRecconTime(int32_t reconnect) {
    // Changes the stored message without sending it; the new value goes out with the next
    // ReSend100. Does nothing before the first send100.
    if (_CMD100) _CMD100->e_ReConnect = Socket::Int8(reconnect);
}

void LoginRequest::ReSend100() {
    // Without an earlier send100 there is nothing to repeat, and the call has no effect.
    if (_CMD100) server().sendMessage(100, _CMD100);
}

void LoginRequest::reconnectRequest() {
    using common::Seams::Seam;
    using namespace controller;
    auto& mainScreen = Seam<LoginMainScreenAsks>::ask();
    auto& welfare = Seam<LoginWelfareAsks>::ask();
    auto& rewards = Seam<LoginRewardsAsks>::ask();
    // The main model's first data is requested here only while message 1544 has not arrived in
    // this process. Once it has, a reconnection skips this step and the requests below still go
    // out.
    if (!LoginController::GetInstance().isFirstLoginFinished()) mainScreen.requestEssentialData();
    server().send(std::make_shared<Socket::economyCmd::CCMD2500>());
    welfare.boxInfo();
    mainScreen.dailyAward();
    welfare.welfareInit();
    welfare.inviteData();
    Seam<LoginSocialAsks>::ask().friendList();
    rewards.achievements();
    rewards.activityChests();
    Seam<LoginGuildAsks>::ask().guildHelp();
    // The guild boss slot (its activity window comes with it) and the boss state, as the first data ask them.
    Seam<LoginGuildBossAsks>::ask().guildBossState();
    // This request is sent as a bare command number, with no message object.
    server().send(1809);
    Seam<LoginArenaAsks>::ask().arenaInit();
    Seam<LoginHeroGrowthAsks>::ask().heroOfferRefresh();
    Seam<LoginRankAsks>::ask().rankRaceTable();
    // The platform is told of the reconnection last, after all the data requests have been issued.
    platform::PlatformSDK::getInstance().spicialCall("reconnect");
}

}  // namespace GameBase::Login::request
