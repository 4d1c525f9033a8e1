// The village feature's module: what it installs at start-up.
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::village {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::VillageCtrl, [] { controller::VillageCtrl::getInstance(); });
    MainHooks::install(MainStep::VillageMgr_dispose, [] { manager::VillageMgr::getInstance()->dispose(); });
}

}  // namespace
}  // namespace Module::village

VELMORA_FEATURE_MODULE(village) { Module::village::installMainScreenSteps(); }
