// The gem feature's module: what it installs at start-up.
#include "features/gem/Module/gem/controller/GemCtrl.h"
#include "features/gem/Module/treasure/controller/TreasureCtrl.h"
#include "features/gem/visits/GemStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::gem {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::TreasureCtrl, [] { Module::treasure::controller::TreasureCtrl::getInstance(); });
    MainHooks::install(MainStep::GemCtrl, [] { controller::GemCtrl::getInstance(); });
}

}  // namespace
}  // namespace Module::gem

VELMORA_FEATURE_MODULE(gem) {
    Module::gem::installMainScreenSteps();
    Module::gem::visits::addTourStops();
}
