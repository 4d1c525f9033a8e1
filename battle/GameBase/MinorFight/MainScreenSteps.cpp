#include "battle/GameBase/MinorFight/MainScreenSteps.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace GameBase::MinorFight {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::MSSceneManger_dispose, [] { model::MSSceneManger::getInstance()->dispose(); });
    MainHooks::install(MainStep::MinorController_requestAllCopyInfo,
                       [] { controller::MinorController::getInstance()->requestAllCopyInfo(); });
}

}  // namespace GameBase::MinorFight
