// The fairy feature's module: what it installs at start-up.
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::Fairy {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::FairyCtrl, [] { controller::FairyCtrl::getInstance(); });
}

}  // namespace
}  // namespace Module::Fairy

VELMORA_FEATURE_MODULE(fairy) { Module::Fairy::installMainScreenSteps(); }
