// The arena feature's module: what it installs at start-up.
#include "battle/GameBase/MinorFight/controller/MinorControllerArenaAsks.h"
#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/pvp/controller/PVPContentCtrl.h"
#include "features/arena/Module/pvp/controller/PVPController.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "features/arena/visits/ArenaStops.h"
#include "features/arena/visits/PlunderStops.h"
#include "login/GameBase/Login/controller/LoginArenaAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDicArenaAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::arena {
namespace {

// Registers callbacks that capture nothing and look up their singleton when the step runs, so
// installing them at start-up does not touch the controllers or models yet.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // The returned instance is dropped; this step exists only to obtain the controller.
    MainHooks::install(MainStep::PVPContentCtrl, [] { Module::pvp::controller::PVPContentCtrl::getInstance(); });
    MainHooks::install(MainStep::PVPController_init,
                       [] { Module::pvp::controller::PVPController::getInstance()->init(); });
    MainHooks::install(MainStep::PVPManager_dispose, [] { Module::pvp::model::PVPManager::getInstance()->dispose(); });
    // ArenaCtl subscribes to its answers and window events in its constructor, so obtaining the
    // instance is what connects it.
    MainHooks::install(MainStep::ArenaCtl, [] { controller::ArenaCtl::instance(); });
    // Sends the base information request, CCMD5100.
    MainHooks::install(MainStep::ArenaCtl_init, [] { controller::ArenaCtl::instance()->init(); });
    MainHooks::install(MainStep::ArenaManager_dispose, [] { model::ArenaManager::instance()->dispose(); });
}

}  // namespace
}  // namespace Module::arena

namespace Module::arena {
namespace {

// A re-login on the main screen asks for the arena's data again.
class LoginArenaAnswers : public GameBase::Login::controller::LoginArenaAsks {
public:
    // Repeats only the base information request; the subscriptions are made in ArenaCtl's
    // constructor, so calling init again does not double them.
    void arenaInit() override { controller::ArenaCtl::instance()->init(); }
};

// The arena tabs of the player-fight content area follow the arena's start and the player's place.
class ContentPopDicArenaAnswers : public GameBase::Main::view::map::ContentPopDicArenaAsks {
public:
    // Both answers are read from the model on each call and not cached here, so they follow its
    // current state.
    bool isStartArena() override { return model::ArenaManager::instance()->isStartArena(); }
    // The same check decides in ArenaCtl::showPersonView between the ranking and the support page.
    bool hasCompetency() override { return model::ArenaManager::instance()->hasCompetency(); }
};

// A plunder fight whose steps are all played asks for its result.
class MinorControllerArenaAnswers : public GameBase::MinorFight::controller::MinorControllerArenaAsks {
public:
    // Goes through the PVP controller, not ArenaCtl, which has no part in plunder fights.
    void pvpResult() override { Module::pvp::controller::PVPController::getInstance()->send1903(); }
};

}  // namespace
}  // namespace Module::arena

// Start-up entry of the feature: it installs the main-screen steps, adds the tour and plunder
// stops, then provides the three answer objects.
VELMORA_FEATURE_MODULE(arena) {
    Module::arena::installMainScreenSteps();
    Module::arena::visits::addTourStops();
    Module::arena::visits::addPlunderStops();
    // Each answer object is provided under its interface type, so the login, main-screen and fight
    // code can ask the arena without including its controllers or models.
    common::Seams::Seam<GameBase::Login::controller::LoginArenaAsks>::provide(
        std::make_shared<Module::arena::LoginArenaAnswers>());
    common::Seams::Seam<GameBase::Main::view::map::ContentPopDicArenaAsks>::provide(
        std::make_shared<Module::arena::ContentPopDicArenaAnswers>());
    common::Seams::Seam<GameBase::MinorFight::controller::MinorControllerArenaAsks>::provide(
        std::make_shared<Module::arena::MinorControllerArenaAnswers>());
}
