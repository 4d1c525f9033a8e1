/*
 * Installs two main screen hooks under string names; each fetches its controller's instance when
 * the hook runs, so nothing is fetched at the time of installation.
 */
#include "features/gem/Module/gem/MainScreenSteps.h"

#include "features/gem/Module/gem/controller/GemCtrl.h"
#include "features/gem/Module/treasure/controller/TreasureCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::gem {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("TreasureCtrl", [] { Module::treasure::controller::TreasureCtrl::getInstance(); });
    MainHooks::install("GemCtrl", [] { controller::GemCtrl::getInstance(); });
}

}  // namespace Module::gem
