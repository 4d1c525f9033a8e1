/*
 * Hooks the task feature and RaidersCtrl into the main screen by registering named callbacks with
 * MainHooks. Each callback fetches its singleton when it is run, not when it is installed.
 */
#include "features/guide/GameBase/Task/MainScreenSteps.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "features/guide/GameBase/Task/Controller/TaskController.h"
#include "features/guide/GameBase/Task/Model/TaskHelp.h"
#include "features/guide/GameBase/Task/Model/TaskManager.h"
#include "features/guide/GameBase/Task/TaskMediator.h"
#include "features/guide/Module/raiders/Controler/RaidersCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace GameBase::Task {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // Fetching the mediator is enough: its constructor subscribes to the task events. Those sent
    // before it exists never reach the task line.
    MainHooks::install("TaskMediator", [] { TaskMediator::getInstance(); });
    MainHooks::install("TaskManager.dispose", [] { Model::TaskManager::getInstance()->dispose(); });
    MainHooks::install("TaskController.init", [] { Controller::TaskController::getInstance()->init(); });
    MainHooks::install("RaidersCtrl", [] { Module::raiders::Controler::RaidersCtrl::getInstance(); });
    Model::TaskHelp::openCopyInfoUI = [] {
        GameBase::MinorFight::controller::MinorController::getInstance()->openCopyInfoUI();
    };
}

}  // namespace GameBase::Task
