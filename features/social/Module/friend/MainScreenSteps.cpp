/*
 * Binds the chat, friends and mail pieces of the social area to the main screen's steps by name.
 * Each lambda looks its singleton up when it is run and captures no instance, so a step acts on
 * whichever instance is current then.
 */
#include "features/social/Module/friend/MainScreenSteps.h"

#include "features/social/GameBase/chat/control/ChatViewCtr.h"
#include "features/social/Module/ChatWorld/controller/ChatWorldCtrl.h"
#include "features/social/Module/friend/control/FriendControler.h"
#include "features/social/Module/friend/model/FriendProxy.h"
#include "features/social/Module/friend/request/FriendRequest.h"
#include "features/social/Module/mail/control/MailSocketCtrl.h"
#include "features/social/Module/mail/control/MailViewCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::friend_ {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // Fetching the instance is the whole step; the result is dropped.
    MainHooks::install("ChatViewCtr", [] { GameBase::chat::control::ChatViewCtr::getInstance(); });
    // Running this step again adds no second set of listeners, since onRegist returns once it
    // holds any.
    MainHooks::install("FriendControler", [] { control::FriendControler::instance()->onRegist(); });
    MainHooks::install("FriendProxy.dispose", [] { model::FriendProxy::instance()->dispose(); });
    // The answer reaches FriendProxy only through FriendControler's listeners, so those have to be
    // registered before it arrives.
    MainHooks::install("FriendRequest.requestFriendList",
                       [] { request::FriendRequest::instance()->requestFriendList(); });
    MainHooks::install("MailViewCtrl", [] { Module::mail::control::MailViewCtrl::getInstance(); });
    MainHooks::install("MailSocketCtrl.init", [] { Module::mail::control::MailSocketCtrl::getInstance()->init(); });
    MainHooks::install("ChatWorldCtrl", [] { Module::ChatWorld::controller::ChatWorldCtrl::getInstance(); });
}

}  // namespace Module::friend_
