// The guildbattle feature's module: what it installs at start-up.
#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrl.h"
#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"
#include "features/guildbattle/Module/guildBoss/controller/GuildBossController.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::GuildBattle {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::GuildBattleCtrl, [] { controller::GuildBattleCtrl::getInstance(); });
    MainHooks::install(MainStep::GuildBattleMgr_dispose, [] { manager::GuildBattleMgr::getInstance()->dispose(); });
    MainHooks::install(MainStep::GuildBossController,
                       [] { Module::guildBoss::controller::GuildBossController::getInstance(); });
    MainHooks::install(MainStep::GuildBossController_toGetOrSetIndex_1_0, [] {
        Module::guildBoss::controller::GuildBossController::getInstance()->toGetOrSetIndex(1, 0);
    });
    MainHooks::install(MainStep::GuildBossController_toGetServerBossInfo, [] {
        Module::guildBoss::controller::GuildBossController::getInstance()->toGetServerBossInfo();
    });
}

}  // namespace
}  // namespace Module::GuildBattle

VELMORA_FEATURE_MODULE(guildbattle) { Module::GuildBattle::installMainScreenSteps(); }
