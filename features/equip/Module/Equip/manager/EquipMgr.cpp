/*
 * Clears the shared selection that the item cells consult for tick and red cover.
 */
#include "features/equip/Module/Equip/manager/EquipMgr.h"

#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"

namespace Module::Equip::manager {

EquipMgr::EquipMgr() = default;

void EquipMgr::dispose() {
    _ItemID = 0;
    _mercBase.reset();
}

}  // namespace Module::Equip::manager
