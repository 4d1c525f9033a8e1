/*
 * Registers six main-screen callbacks under string step names. Two only obtain a controller, two
 * call a controller's init and two dispose a model. The singletons are looked up when a step runs,
 * not while installing.
 */
#include "features/arena/Module/arena/MainScreenSteps.h"

#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/pvp/controller/PVPContentCtrl.h"
#include "features/arena/Module/pvp/controller/PVPController.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::arena {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("PVPContentCtrl", [] { Module::pvp::controller::PVPContentCtrl::getInstance(); });
    MainHooks::install("PVPController.init", [] { Module::pvp::controller::PVPController::getInstance()->init(); });
    MainHooks::install("PVPManager.dispose", [] { Module::pvp::model::PVPManager::getInstance()->dispose(); });
    // Obtaining ArenaCtl runs its constructor if it does not exist yet, which subscribes its
    // handlers; the init step then only sends a request.
    MainHooks::install("ArenaCtl", [] { controller::ArenaCtl::instance(); });
    MainHooks::install("ArenaCtl.init", [] { controller::ArenaCtl::instance()->init(); });
    MainHooks::install("ArenaManager.dispose", [] { model::ArenaManager::instance()->dispose(); });
}

}  // namespace Module::arena
