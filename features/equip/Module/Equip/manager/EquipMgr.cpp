#include "features/equip/Module/Equip/manager/EquipMgr.h"

#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "platform/runtime/lang/Error.h"

namespace Module::Equip::manager {

namespace {
std::shared_ptr<EquipMgr>& equipMgrSlot() {
    static std::shared_ptr<EquipMgr> instance;
    return instance;
}
}  // namespace

std::shared_ptr<EquipMgr> EquipMgr::getInstance() {
    auto& instance = equipMgrSlot();
    if (!instance) instance = std::make_shared<EquipMgr>();
    return instance;
}

void EquipMgr::resetInstance() {
    if (auto& instance = equipMgrSlot()) instance->dispose();
    equipMgrSlot().reset();
}

EquipMgr::EquipMgr() {
    if (equipMgrSlot()) throw runtime::Error("EquipMgr is a singleton!");
}

void EquipMgr::dispose() {
    _ItemID = 0;
    _mercBase.reset();
}

}  // namespace Module::Equip::manager
