/*
 * Hooks the village into the main screen's named steps: one creates the controller, whose
 * constructor starts its subscriptions, the other disposes the village model.
 */
#include "features/village/Module/village/MainScreenSteps.h"

#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::village {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("VillageCtrl", [] { controller::VillageCtrl::getInstance(); });
    MainHooks::install("VillageMgr.dispose", [] { manager::VillageMgr::getInstance()->dispose(); });
}

}  // namespace Module::village
