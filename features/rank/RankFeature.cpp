// The rank feature's module: what it installs at start-up.
#include "battle/GameBase/MinorFight/controller/MinorControllerRankAsks.h"
#include "features/guild/Module/Guild/view/GuildRankRankAsks.h"
#include "features/rank/Module/Rank/Controller/RankCtrl.h"
#include "features/rank/Module/chongBang/controller/ChongBangCtrl.h"
#include "features/rank/Module/diamondRankReward/controller/DiamondRankRewardController.h"
#include "features/rank/Module/diamondRankReward/model/DiamondRankRewardManager.h"
#include "features/rank/Module/title/controller/TitleCtrl.h"
#include "features/rank/Module/title/manager/TitleMgr.h"
#include "features/rank/visits/RankStops.h"
#include "features/rank/visits/TitleDiamondStops.h"
#include "features/social/GameBase/chat/view/ChatTitleAsks.h"
#include "login/GameBase/Login/controller/LoginRankAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/Main/view/MainViewTitleAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageRankAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace Module::Rank {
namespace {

// A lambda's body runs when its step is called, not while it is being installed. The controllers
// are therefore looked up at that later moment, and this function itself touches none of them.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // The returned controller is dropped, as the call is made only so that the controller exists
    // from this step on. The two title requests below fetch the instance again for themselves, so
    // they hold no pointer from here.
    MainHooks::install(MainStep::TitleCtrl, [] { Module::title::controller::TitleCtrl::getInstance(); });
    MainHooks::install(MainStep::TitleCtrl_toGetUserTitle,
                       [] { Module::title::controller::TitleCtrl::getInstance()->toGetUserTitle(); });
    MainHooks::install(MainStep::TitleCtrl_toGetTitleRank,
                       [] { Module::title::controller::TitleCtrl::getInstance()->toGetTitleRank(); });
    MainHooks::install(MainStep::RankCtrl, [] { Controller::RankCtrl::getInstance(); });
    MainHooks::install(MainStep::ChongBangCtrl, [] { Module::chongBang::controller::ChongBangCtrl::Instance(); });
    // The request is a step of its own, apart from the one that brings the controller up, so the
    // main screen can place the two separately.
    MainHooks::install(MainStep::ChongBangCtrl_getServerChongbangCfg,
                       [] { Module::chongBang::controller::ChongBangCtrl::Instance()->getServerChongbangCfg(); });
    MainHooks::install(MainStep::DiamondRankRewardController,
                       [] { Module::diamondRankReward::controller::DiamondRankRewardController::getInstance(); });
}

}  // namespace
}  // namespace Module::Rank

namespace Module::Rank {
namespace {

// A re-login on the main screen asks for the rank race table again.
class LoginRankAnswers : public GameBase::Login::controller::LoginRankAsks {
public:
    // This is the same call as the ChongBangCtrl_getServerChongbangCfg step above, so a change to
    // that request reaches both the main screen's start and the re-login.
    void rankRaceTable() override { Module::chongBang::controller::ChongBangCtrl::Instance()->getServerChongbangCfg(); }
};

// The main window's top bar shows the player's own titles.
class MainViewTitleAnswers : public GameBase::Main::view::MainViewTitleAsks {
public:
    // The answer object keeps no copy of the titles. It asks the manager at each call, so the top
    // bar gets what the manager returns at that time.
    runtime::Array myTitles() override { return Module::title::manager::TitleMgr::getInstance()->getMyTitle(); }
};

// A chat row shows the titles of its sender and of the sender's guild.
class ChatTitleAnswers : public GameBase::chat::view::ChatTitleAsks {
public:
    // Player ids and guild ids are both int32_t, so the compiler won't notice if they are swapped.
    // This one must go to the lookup by player, the one below to the lookup by family.
    runtime::Array playerTitles(int32_t playerId) override {
        return Module::title::manager::TitleMgr::getInstance()->getPlayerTitleById(playerId);
    }
    runtime::Array familyTitles(int32_t familyId) override {
        return Module::title::manager::TitleMgr::getInstance()->getPlayerTitleByFamilyId(familyId);
    }
};

// The home page's recharge-activities button follows the diamond activities.
class MainpageRankAnswers : public Module::mainpage::controller::MainpageRankAsks {
public:
    // The interface answers in numbers, so the two yes-or-no queries handled here are given as 1
    // or 0. With a diamond activity running, DiamondActivity gives 1.
    double count(Module::mainpage::controller::MainpageQuery query) override {
        if (query == Module::mainpage::controller::MainpageQuery::ChongBangActivity)
            return Module::chongBang::controller::ChongBangCtrl::isHasChongBangActivity() ? 1 : 0;
        if (query == Module::mainpage::controller::MainpageQuery::DiamondActivity)
            return Module::diamondRankReward::model::DiamondRankRewardManager::getInstance()->isHasDiamondActivity()
                       ? 1
                       : 0;
        // A query not handled above gets the base class's answer. Without this line, the queries
        // that belong to others would lose their default.
        return MainpageRankAsks::count(query);
    }
};

// The logout clean-up drops the ranking race with its listeners.
class MinorControllerRankAnswers : public GameBase::MinorFight::controller::MinorControllerRankAsks {
public:
    void chongBangLogout() override {
        // Reading the slot instead of calling Instance() keeps the logout from building a
        // controller just to dispose of it; with an empty slot nothing happens. The auto variable
        // is a copy of the shared pointer, so the controller stays alive until disposeWhenLogout
        // returns, even if the slot is emptied meanwhile.
        if (auto ctrl = ::common::Singleton<Module::chongBang::controller::ChongBangCtrl>::slot())
            ctrl->disposeWhenLogout();
    }
};

// The guild members page shares the rankings' layout, without the race controls.
class GuildRankRankAnswers : public Module::Guild::view::GuildRankRankAsks {
public:
    // The controller's function is static and works on the skin passed in, so the guild page can
    // hide the button without a controller being created here.
    void hideChongBangBtn(GameBase::WindowMgr::view::BaseView& skin) override {
        Module::chongBang::controller::ChongBangCtrl::hideChongBangBtn(skin);
    }
};

}  // namespace
}  // namespace Module::Rank

// The answer classes have no fields, so one shared object of each can serve its seam for as long
// as the seam holds it. An answer class added above takes effect only once it is provided here
// too.
VELMORA_FEATURE_MODULE(rank) {
    Module::Rank::installMainScreenSteps();
    common::Seams::Seam<GameBase::Login::controller::LoginRankAsks>::provide(
        std::make_shared<Module::Rank::LoginRankAnswers>());
    common::Seams::Seam<GameBase::Main::view::MainViewTitleAsks>::provide(
        std::make_shared<Module::Rank::MainViewTitleAnswers>());
    common::Seams::Seam<GameBase::chat::view::ChatTitleAsks>::provide(
        std::make_shared<Module::Rank::ChatTitleAnswers>());
    common::Seams::Seam<Module::mainpage::controller::MainpageRankAsks>::provide(
        std::make_shared<Module::Rank::MainpageRankAnswers>());
    // Two functions are named addTourStops, and only the namespace tells them apart. This one adds
    // the title and diamond stops, the one at the end the ranking stops.
    Module::title::visits::addTourStops();
    common::Seams::Seam<GameBase::MinorFight::controller::MinorControllerRankAsks>::provide(
        std::make_shared<Module::Rank::MinorControllerRankAnswers>());
    common::Seams::Seam<Module::Guild::view::GuildRankRankAsks>::provide(
        std::make_shared<Module::Rank::GuildRankRankAnswers>());
    Module::Rank::visits::addTourStops();
}
