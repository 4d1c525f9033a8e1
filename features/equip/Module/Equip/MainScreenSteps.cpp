#include "features/equip/Module/Equip/MainScreenSteps.h"

#include "features/equip/Module/Equip/controller/EquipCtrl.h"
#include "features/equip/Module/EquipCompose/controller/EquipComposeCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::Equip {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("EquipCtrl", [] { controller::EquipCtrl::getInstance(); });
    MainHooks::install("EquipComposeCtrl", [] { EquipCompose::controller::EquipComposeCtrl::getInstance(); });
}

}  // namespace Module::Equip
