/*
 * Registers a main-screen step under a text name; running it fetches the controller singleton,
 * which subscribes itself on construction.
 */
#include "features/emblem/Module/emblem/MainScreenSteps.h"

#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::emblem {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("EmblemCtrl", [] { Controller::EmblemCtrl::getInstance(); });
}

}  // namespace Module::emblem
