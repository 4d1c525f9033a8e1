/*
 * Registers two named callbacks with MainHooks and sets the static hook through which a reward
 * icon hands over its item id. The id lands in _cp_target of EquipComposeMrg.
 */
#include "features/equip/Module/Equip/MainScreenSteps.h"

#include "features/copy/GameBase/MinorFight/view/ui/GoodsIcon.h"
#include "features/equip/Module/Equip/controller/EquipCtrl.h"
#include "features/equip/Module/EquipCompose/controller/EquipComposeCtrl.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"

namespace Module::Equip {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    // Calling getInstance is enough here, as the EquipCtrl constructor itself subscribes to the
    // event that opens the window.
    MainHooks::install("EquipCtrl", [] { controller::EquipCtrl::getInstance(); });
    MainHooks::install("EquipComposeCtrl", [] { EquipCompose::controller::EquipComposeCtrl::getInstance(); });
    // A reward icon of a dungeon result compares its item with what the hero wears.
    GameBase::MinorFight::view::ui::GoodsIcon::compareTarget = [](int32_t itemId) {
        EquipCompose::manager::EquipComposeMrg::getInstance()->_cp_target = itemId;
    };
}

}  // namespace Module::Equip
