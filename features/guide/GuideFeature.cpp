// The guide feature's module: what it installs at start-up.
#include "core/GameRootAsks.h"
#include "features/guide/GameBase/NewerGuide/controller/NewerGuideController.h"
#include "features/guide/GameBase/Task/Controller/TaskController.h"
#include "features/guide/GameBase/Task/Model/TaskManager.h"
#include "features/guide/GameBase/Task/TaskMediator.h"
#include "features/guide/Module/raiders/Controler/RaidersCtrl.h"
#include "features/guide/visits/RaidersStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace GameBase::Task {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::TaskMediator, [] { TaskMediator::getInstance(); });
    MainHooks::install(MainStep::TaskManager_dispose, [] { Model::TaskManager::getInstance()->dispose(); });
    MainHooks::install(MainStep::TaskController_init, [] { Controller::TaskController::getInstance()->init(); });
    MainHooks::install(MainStep::RaidersCtrl, [] { Module::raiders::Controler::RaidersCtrl::getInstance(); });
}

}  // namespace
}  // namespace GameBase::Task

namespace GameBase::NewerGuide {
namespace {

// The game's root makes the guide's controller before login.
struct GameRootAnswers : GameRootAsks {
    void makeNewerGuide() override { controller::NewerGuideController::GetInstance(); }
};

}  // namespace
}  // namespace GameBase::NewerGuide

VELMORA_FEATURE_MODULE(guide) {
    GameBase::Task::installMainScreenSteps();
    Module::raiders::visits::addTourStops();
    common::Seams::Seam<GameBase::GameRootAsks>::provide(std::make_shared<GameBase::NewerGuide::GameRootAnswers>());
}
