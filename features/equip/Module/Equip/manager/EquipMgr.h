#pragma once
// What the equipment panel has selected, read by its cells: the item and the
// hero shown. Kept between openings of the panel.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::Equip::manager {

class EquipMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(EquipMgr, Shared, getInstance, Account)
public:
    EquipMgr();
    std::string className() const override { return "EquipMgr"; }

    // Forgets the selection (logout, account switch).
    void dispose() override;

    // World id of the selected item, 0 for none.
    int32_t _ItemID = 0;
    // The hero shown, null for none.
    std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo> _mercBase;
};

}  // namespace Module::Equip::manager
