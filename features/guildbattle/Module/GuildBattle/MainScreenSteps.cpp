/*
 * Hangs the guild battle and guild boss start-up steps on the main screen's hooks, each under a
 * string name. Nothing here runs a step; a lambda looks up its singleton when its hook runs, so no
 * instance is held from installation on.
 */
#include "features/guildbattle/Module/GuildBattle/MainScreenSteps.h"

#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrl.h"
#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"
#include "features/guildbattle/Module/guildBoss/controller/GuildBossController.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::GuildBattle {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // The fetched instance is dropped on purpose: constructing the controller is what subscribes
    // it to its server messages and window events.
    MainHooks::install("GuildBattleCtrl", [] { controller::GuildBattleCtrl::getInstance(); });
    MainHooks::install("GuildBattleMgr.dispose", [] { manager::GuildBattleMgr::getInstance()->dispose(); });
    MainHooks::install("GuildBossController",
                       [] { Module::guildBoss::controller::GuildBossController::getInstance(); });
    MainHooks::install("GuildBossController.toGetOrSetIndex(1, 0)", [] {
        Module::guildBoss::controller::GuildBossController::getInstance()->toGetOrSetIndex(1, 0);
    });
    MainHooks::install("GuildBossController.toGetServerBossInfo", [] {
        Module::guildBoss::controller::GuildBossController::getInstance()->toGetServerBossInfo();
    });
}

}  // namespace Module::GuildBattle
