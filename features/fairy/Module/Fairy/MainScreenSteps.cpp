/*
 * Registers a main-screen step under the name "FairyCtrl" that creates the fairy controller and
 * with it its subscriptions.
 */
#include "features/fairy/Module/Fairy/MainScreenSteps.h"

#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::Fairy {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("FairyCtrl", [] { controller::FairyCtrl::getInstance(); });
}

}  // namespace Module::Fairy
