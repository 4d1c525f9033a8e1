// The social feature's module: what it installs at start-up.
#include "features/social/GameBase/chat/control/ChatViewCtr.h"
#include "features/social/Module/ChatWorld/controller/ChatWorldCtrl.h"
#include "features/social/Module/friend/control/FriendControler.h"
#include "features/social/Module/friend/model/FriendProxy.h"
#include "features/social/Module/friend/request/FriendRequest.h"
#include "features/social/Module/mail/control/MailSocketCtrl.h"
#include "features/social/Module/mail/control/MailViewCtrl.h"
#include "login/GameBase/Login/controller/LoginSocialAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::friend_ {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::ChatViewCtr, [] { GameBase::chat::control::ChatViewCtr::getInstance(); });
    MainHooks::install(MainStep::FriendControler, [] { control::FriendControler::instance()->onRegist(); });
    MainHooks::install(MainStep::FriendProxy_dispose, [] { model::FriendProxy::instance()->dispose(); });
    MainHooks::install(MainStep::FriendRequest_requestFriendList,
                       [] { request::FriendRequest::instance()->requestFriendList(); });
    MainHooks::install(MainStep::MailViewCtrl, [] { Module::mail::control::MailViewCtrl::getInstance(); });
    MainHooks::install(MainStep::MailSocketCtrl_init,
                       [] { Module::mail::control::MailSocketCtrl::getInstance()->init(); });
    MainHooks::install(MainStep::ChatWorldCtrl, [] { Module::ChatWorld::controller::ChatWorldCtrl::getInstance(); });
}

}  // namespace
}  // namespace Module::friend_

namespace Module::friend_ {
namespace {

// A re-login on the main screen asks for the friend list again.
class LoginSocialAnswers : public GameBase::Login::controller::LoginSocialAsks {
public:
    void friendList() override { request::FriendRequest::instance()->requestFriendList(); }
};

}  // namespace
}  // namespace Module::friend_

VELMORA_FEATURE_MODULE(social) {
    Module::friend_::installMainScreenSteps();
    common::Seams::Seam<GameBase::Login::controller::LoginSocialAsks>::provide(
        std::make_shared<Module::friend_::LoginSocialAnswers>());
}
