// The cave feature's module: what it installs at start-up.
#include "features/cave/Module/cave/controller/CaveCtrl.h"
#include "features/cave/visits/CaveStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::cave {
namespace {

// The unnamed namespace keeps this function local to the file, yet the qualified call in the
// module block still finds it.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // The controller is looked up when the step runs, not at installation.
    MainHooks::install(MainStep::CaveCtrl_reqCaveInfo, [] { controller::CaveCtrl::getInstance()->reqCaveInfo(); });
}

}  // namespace
}  // namespace Module::cave

VELMORA_FEATURE_MODULE(cave) {
    Module::cave::installMainScreenSteps();
    Module::cave::visits::addTourStops();
}
