/*
 * Registers the gem copy and badge copy controllers with the main screen under step names, each
 * step being a short call on a controller's instance.
 */
#include "features/tower/Module/gemcopy/MainScreenSteps.h"

#include "features/tower/Module/gemcopy/controller/GemcopyCtrl.h"
#include "features/tower/Module/huizhangcopy/controller/HZCopyCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::gemcopy {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // Creating the controller is the point of this step: its constructor subscribes to the open
    // events and server messages, so none of them is handled before it exists.
    MainHooks::install("GemcopyCtrl", [] { controller::GemcopyCtrl::getInstance(); });
    MainHooks::install("GemcopyCtrl.reqAutoInfo", [] { controller::GemcopyCtrl::getInstance()->reqAutoInfo(); });
    MainHooks::install("HZCopyCtrl", [] { Module::huizhangcopy::controller::HZCopyCtrl::getInstance(); });
    MainHooks::install("HZCopyCtrl.toGetTimeAndCD",
                       [] { Module::huizhangcopy::controller::HZCopyCtrl::getInstance()->toGetTimeAndCD(); });
    MainHooks::install("HZCopyCtrl.toGetYingLingDianInfo",
                       [] { Module::huizhangcopy::controller::HZCopyCtrl::getInstance()->toGetYingLingDianInfo(); });
}

}  // namespace Module::gemcopy
