// The emblem feature's module: what it installs at start-up.
#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"
#include "features/emblem/visits/EmblemStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::emblem {
namespace {

// Registers a main-screen step under MainStep::EmblemCtrl. Running it fetches the singleton, whose
// constructor subscribes to the window events; until then nothing here listens for them.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::EmblemCtrl, [] { Controller::EmblemCtrl::getInstance(); });
}

}  // namespace
}  // namespace Module::emblem

VELMORA_FEATURE_MODULE(emblem) {
    // The hook is installed first, then the emblem's tour stops.
    Module::emblem::installMainScreenSteps();
    Module::emblem::visits::addTourStops();
}
