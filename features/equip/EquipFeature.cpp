// The equip feature's module: what it installs at start-up.
#include "features/equip/Module/Equip/controller/EquipCtrl.h"
#include "features/equip/Module/EquipCompose/controller/EquipComposeCtrl.h"
#include "features/equip/visits/EquipStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::Equip {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::EquipCtrl, [] { controller::EquipCtrl::getInstance(); });
    MainHooks::install(MainStep::EquipComposeCtrl, [] { EquipCompose::controller::EquipComposeCtrl::getInstance(); });
}

}  // namespace
}  // namespace Module::Equip

VELMORA_FEATURE_MODULE(equip) {
    Module::Equip::installMainScreenSteps();
    Module::Equip::visits::addTourStops();
}
