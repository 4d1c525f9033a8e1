// The guildbattle feature's module: what it installs at start-up.
#include "battle/GameBase/MinorFight/controller/MinorControllerGuildBossAsks.h"
#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrl.h"
#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"
#include "features/guildbattle/Module/guildBoss/controller/GuildBossController.h"
#include "features/guildbattle/Module/guildBoss/model/GuildBossManager.h"
#include "features/guildbattle/visits/GuildBattleStops.h"
#include "login/GameBase/Login/controller/LoginGuildBossAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/Main/view/MainViewGuildBossAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageGuildBattleAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::GuildBattle {
namespace {

using guildBoss::controller::GuildBossController;
using guildBoss::model::GuildBossManager;
using manager::GuildBattleMgr;

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::GuildBattleCtrl, [] { controller::GuildBattleCtrl::getInstance(); });
    MainHooks::install(MainStep::GuildBattleMgr_dispose, [] { GuildBattleMgr::getInstance()->dispose(); });
    MainHooks::install(MainStep::GuildBossController, [] { GuildBossController::getInstance(); });
    MainHooks::install(MainStep::GuildBossController_toGetOrSetIndex_1_0, [] {
        // First data, also after a reconnection: no guild boss scene is running any more.
        GuildBossController::getInstance()->leftScene();
        GuildBossController::getInstance()->toGetOrSetIndex(GuildBossController::TYPE_GET, 0);
    });
    MainHooks::install(MainStep::GuildBossController_toGetServerBossInfo,
                       [] { GuildBossController::getInstance()->toGetServerBossInfo(); });
}

// The home page's guild boss marker and guild battle entry, and the flags they keep.
class MainpageAnswers : public mainpage::controller::MainpageGuildBattleAsks {
public:
    double count(mainpage::controller::MainpageQuery query) override {
        using mainpage::controller::MainpageQuery;
        if (query == MainpageQuery::GuildBossFight) return GuildBossManager::getInstance()->isHasBossFight() ? 1 : 0;
        if (query == MainpageQuery::GuildBattleOpen) return GuildBattleMgr::getInstance()->IsFightOPen() ? 1 : 0;
        return 0;
    }
    bool guildBattleViewResult() override { return GuildBattleMgr::getInstance()->_hasViewResult; }
    void setGuildBattleViewResult(bool seen) override { GuildBattleMgr::getInstance()->_hasViewResult = seen; }
    bool guildBattleViewRule() override { return GuildBattleMgr::getInstance()->_hasViewRule; }
    void setGuildBattleViewRule(bool seen) override { GuildBattleMgr::getInstance()->_hasViewRule = seen; }
};

// The main window ignores its bottom buttons while a guild boss battle runs.
class MainViewAnswers : public GameBase::Main::view::MainViewGuildBossAsks {
public:
    bool guildBossInScene() override { return GuildBossManager::getInstance()->isInScene; }
};

// A guild boss fight whose steps are done asks for its result.
class MinorControllerAnswers : public GameBase::MinorFight::controller::MinorControllerGuildBossAsks {
public:
    void guildBossResult() override { GuildBossController::getInstance()->toGetBossResult(); }
};

// A re-login on the main screen asks for the slot and the boss state again, as the first data does.
class LoginAnswers : public GameBase::Login::controller::LoginGuildBossAsks {
public:
    void guildBossState() override {
        GuildBossController::getInstance()->toGetOrSetIndex(GuildBossController::TYPE_GET, 0);
        GuildBossController::getInstance()->toGetServerBossInfo();
    }
};

}  // namespace
}  // namespace Module::GuildBattle

VELMORA_FEATURE_MODULE(guildbattle) {
    using ::common::Seams::Seam;
    Module::GuildBattle::installMainScreenSteps();
    Module::GuildBattle::visits::addTourStops();
    Seam<Module::mainpage::controller::MainpageGuildBattleAsks>::provide(
        std::make_shared<Module::GuildBattle::MainpageAnswers>());
    Seam<GameBase::Main::view::MainViewGuildBossAsks>::provide(
        std::make_shared<Module::GuildBattle::MainViewAnswers>());
    Seam<GameBase::MinorFight::controller::MinorControllerGuildBossAsks>::provide(
        std::make_shared<Module::GuildBattle::MinorControllerAnswers>());
    Seam<GameBase::Login::controller::LoginGuildBossAsks>::provide(
        std::make_shared<Module::GuildBattle::LoginAnswers>());
}
