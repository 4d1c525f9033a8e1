#include "features/hero/Module/YingLingNew/MainScreenSteps.h"

#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::YingLingNew {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("YLMateCtrl", [] { YLMate::controller::YLMateCtrl::getInstance(); });
    MainHooks::install("YLStartManager.dispose", [] { Start::model::YLStartManager::getInstance()->dispose(); });
    MainHooks::install("YLStartController.initMercInfo",
                       [] { Start::controller::YLStartController::getInstance()->initMercInfo(); });
}

}  // namespace Module::YingLingNew
