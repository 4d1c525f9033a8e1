// The guide feature's module: what it installs at start-up.
#include "core/GameRootAsks.h"
#include "features/guide/GameBase/NewerGuide/controller/NewerGuideController.h"
#include "features/guide/GameBase/NewerGuide/controller/SingleGuide.h"
#include "features/guide/GameBase/Task/Controller/TaskController.h"
#include "features/guide/GameBase/Task/Model/TaskManager.h"
#include "features/guide/GameBase/Task/TaskMediator.h"
#include "features/guide/GameBase/Task/View/TaskView.h"
#include "features/guide/Module/raiders/Controler/RaidersCtrl.h"
#include "features/guide/visits/GuideStops.h"
#include "features/guide/visits/RaidersStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/role/RoleGuideAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageTaskAsks.h"
#include "services/common/Seams/FeatureModule.h"

namespace GameBase::Task {
namespace {

// The home page's task line is the task view's.
struct MainpageAnswers : Module::mainpage::controller::MainpageTaskAsks {
    // Forwards straight to the shared task view and keeps no state of its own.
    void taskViewInit(engine::text::TextField* text, engine::display::DisplayObject* background) override {
        View::TaskView::getInstance().init(text, background);
    }
};

// Nothing runs here: each lambda is stored under its step and looks its singleton up when that
// step is run, so no controller or manager is created while the module installs.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // The returned instance is dropped on purpose; the call is made so that the mediator exists
    // from this step on.
    MainHooks::install(MainStep::TaskMediator, [] { TaskMediator::getInstance(); });
    // The manager is looked up when the step runs, so the dispose reaches the instance current at
    // that time and not one captured at start-up.
    MainHooks::install(MainStep::TaskManager_dispose, [] { Model::TaskManager::getInstance()->dispose(); });
    MainHooks::install(MainStep::TaskController_init, [] { Controller::TaskController::getInstance()->init(); });
    // Creating the controller is the whole step: its constructor subscribes to the show events of
    // the help pages, and before that nothing in it can answer them.
    MainHooks::install(MainStep::RaidersCtrl, [] { Module::raiders::Controler::RaidersCtrl::getInstance(); });
}

}  // namespace
}  // namespace GameBase::Task

namespace GameBase::NewerGuide {
namespace {

// The game's root makes the guide's controller before login.
struct GameRootAnswers : GameRootAsks {
    // The instance is not kept here; asking for it is what creates the guide's controller.
    void makeNewerGuide() override { controller::NewerGuideController::GetInstance(); }
};

// The level-up prompt silences the guide's taps while it shows.
struct RoleAnswers : GameBase::role::RoleGuideAsks {
    // The flag is static, so it can be set without a SingleGuide instance, and it holds until the
    // next write.
    void setGuideInteractive(bool enabled) override { controller::SingleGuide::InteractiveEnable = enabled; }
};

}  // namespace
}  // namespace GameBase::NewerGuide

// Registers the steps, answers and tour stops the rest of the game reaches this feature through.
// The askers see only the interface types, so they need no include from the guide.
VELMORA_FEATURE_MODULE(guide) {
    GameBase::Task::installMainScreenSteps();
    common::Seams::Seam<Module::mainpage::controller::MainpageTaskAsks>::provide(
        std::make_shared<GameBase::Task::MainpageAnswers>());
    Module::raiders::visits::addTourStops();
    GameBase::Task::visits::addTourStops();
    common::Seams::Seam<GameBase::GameRootAsks>::provide(std::make_shared<GameBase::NewerGuide::GameRootAnswers>());
    common::Seams::Seam<GameBase::role::RoleGuideAsks>::provide(std::make_shared<GameBase::NewerGuide::RoleAnswers>());
}
