#include "battle/GameBase/MinorFight/MainScreenSteps.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace GameBase::MinorFight {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("MSSceneManger.dispose", [] { model::MSSceneManger::getInstance()->dispose(); });
    MainHooks::install("MinorController.requestAllCopyInfo",
                       [] { controller::MinorController::getInstance()->requestAllCopyInfo(); });
}

}  // namespace GameBase::MinorFight
