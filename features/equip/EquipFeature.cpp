// The equip feature's module: what it installs at start-up.
#include "features/copy/GameBase/MinorFight/view/ui/GoodsIcon.h"
#include "features/equip/Module/Equip/controller/EquipCtrl.h"
#include "features/equip/Module/EquipCompose/controller/EquipComposeCtrl.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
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
    // A reward icon of a dungeon result compares its item with what the hero wears.
    GameBase::MinorFight::view::ui::GoodsIcon::compareTarget = [](int32_t itemId) {
        EquipCompose::manager::EquipComposeMrg::getInstance()->_cp_target = itemId;
    };
}

}  // namespace
}  // namespace Module::Equip

VELMORA_FEATURE_MODULE(equip) {
    Module::Equip::installMainScreenSteps();
    Module::Equip::visits::addTourStops();
}
