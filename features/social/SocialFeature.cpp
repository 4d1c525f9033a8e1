// The social feature's module: what it installs at start-up.
#include "features/social/GameBase/chat/ChatMgr.h"
#include "features/social/GameBase/chat/control/ChatViewCtr.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "features/social/Module/ChatWorld/controller/ChatWorldCtrl.h"
#include "features/social/Module/friend/control/FriendControler.h"
#include "features/social/Module/friend/model/FriendProxy.h"
#include "features/social/Module/friend/request/FriendRequest.h"
#include "features/social/Module/mail/control/MailSocketCtrl.h"
#include "features/social/Module/mail/control/MailViewCtrl.h"
#include "features/social/visits/ChatStops.h"
#include "features/social/visits/FriendMailStops.h"
#include "features/social/visits/SocialActionStops.h"
#include "login/GameBase/Login/controller/LoginSocialAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/Main/model/PanelJumpJudageAsks.h"
#include "mainscreen/GameBase/Main/view/MainViewGuildAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageSocialAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::friend_ {
namespace {

// Stores one callback per main screen step. The lambdas fetch their singletons only when run, so
// installing them does not itself create a controller at start-up.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::ChatViewCtr, [] { GameBase::chat::control::ChatViewCtr::getInstance(); });
    MainHooks::install(MainStep::FriendControler, [] { control::FriendControler::instance()->onRegist(); });
    MainHooks::install(MainStep::FriendProxy_dispose, [] { model::FriendProxy::instance()->dispose(); });
    MainHooks::install(MainStep::FriendRequest_requestFriendList,
                       [] { request::FriendRequest::instance()->requestFriendList(); });
    // Creating this controller is the whole step: its constructor brings up the mail model, which
    // fetches MailSocketCtrl and subscribes to its list updates.
    MainHooks::install(MainStep::MailViewCtrl, [] { Module::mail::control::MailViewCtrl::getInstance(); });
    // Asks for the unread count alone; a list is requested when the mail page chooses a filter.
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
    // Sends the same request as the FriendRequest_requestFriendList step.
    void friendList() override { request::FriendRequest::instance()->requestFriendList(); }
};

}  // namespace
}  // namespace Module::friend_

namespace GameBase::chat {
namespace {

// The social button and the panel jump ask the chat whether the player has a guild.
class MainScreenAnswers : public Main::view::MainViewGuildAsks, public Main::model::PanelJumpJudageAsks {
public:
    // The false is showTip: this question only wants the answer, with no tip for the player.
    bool guildExists() override { return control::ChatViewCtr::getInstance()->checkGuildExist(false); }
    bool checkGuildExist(bool showTip) override {
        // Here the caller decides whether the tip is shown.
        return control::ChatViewCtr::getInstance()->checkGuildExist(showTip);
    }
};

// The home page's guild button counts the applications waiting in the chat.
class HomePageAnswers : public ::Module::mainpage::controller::MainpageSocialAsks {
public:
    double count(::Module::mainpage::controller::MainpageQuery query) override {
        using ::Module::mainpage::controller::MainpageQuery;
        // Only ChatType3 is counted, by the number of TYPE_APPLY entries in the chat: with three
        // of them waiting the answer is 3.
        if (query == MainpageQuery::ChatType3)
            return ChatMgr::getInstance()->getListNumByType(model::ChatVo::TYPE_APPLY);
        // Any other query gets 0, the same answer as an empty application list, so the caller
        // cannot tell the two apart.
        return 0;
    }
};

}  // namespace
}  // namespace GameBase::chat

// Start-up wiring: the main screen steps, the visit stops and the objects that answer questions
// from login, main screen and home page. Each answer object is provided under its interface type,
// so the asking side can work without knowing the chat or friend classes behind it.
VELMORA_FEATURE_MODULE(social) {
    Module::friend_::installMainScreenSteps();
    // Two functions share the name addTourStops, one in the chat's visits namespace and one in the
    // friends'; these are separate sets, not a repeated call.
    GameBase::chat::visits::addTourStops();
    Module::friend_::visits::addTourStops();
    GameBase::chat::visits::addActionStops();
    common::Seams::Seam<GameBase::Login::controller::LoginSocialAsks>::provide(
        std::make_shared<Module::friend_::LoginSocialAnswers>());
    // One object implements both interfaces and is shared by the two seams, so both guild
    // questions end in the same checkGuildExist.
    auto mainScreen = std::make_shared<GameBase::chat::MainScreenAnswers>();
    common::Seams::Seam<GameBase::Main::view::MainViewGuildAsks>::provide(mainScreen);
    common::Seams::Seam<GameBase::Main::model::PanelJumpJudageAsks>::provide(mainScreen);
    common::Seams::Seam<Module::mainpage::controller::MainpageSocialAsks>::provide(
        std::make_shared<GameBase::chat::HomePageAnswers>());
}
