/*
 * Hangs the cave state request on the main screen step named "CaveCtrl.reqCaveInfo", fetching the
 * controller only when that step runs.
 */
#include "features/cave/Module/cave/MainScreenSteps.h"

#include "features/cave/Module/cave/controller/CaveCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::cave {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("CaveCtrl.reqCaveInfo", [] { controller::CaveCtrl::getInstance()->reqCaveInfo(); });
}

}  // namespace Module::cave
