/*
 * Registers four guild callbacks under the main screen's text step names. Nothing runs at
 * registration; each callback fetches its singleton when its step comes.
 */
#include "features/guild/Module/Guild/MainScreenSteps.h"

#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::Guild {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // The text must match the name the main screen runs the step by, character for character.
    MainHooks::install("GuildContentCtrl", [] { controller::GuildContentCtrl::getInstance(); });
    MainHooks::install("GuildController.init", [] { controller::GuildController::getInstance()->init(); });
    MainHooks::install("GuildController.toGetBuildNotic(5)",
                       [] { controller::GuildController::getInstance()->toGetBuildNotic(5); });
    MainHooks::install("GuildManager.dispose", [] { model::GuildManager::getInstance()->dispose(); });
}

}  // namespace Module::Guild
