/*
 * Supplies the strip with EquipMer cells, built or refilled from the hero records in its data.
 */
#include "features/equip/Module/Equip/view/EquipMerList.h"

#include "features/equip/Module/Equip/view/EquipMer.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"

namespace Module::Equip::view {

using YingLingNew::Start::model::vo::MercBaseInfo;

EquipMerList::EquipMerList(engine::display::DisplayObject* container)
    : HeroStripList(container, CELL_WIDTH, CELL_HEIGHT, GAP, GAP) {}

EquipMerList::DisplayObjectPtr EquipMerList::fillCell(const runtime::Value& item) {
    // The cell gets its own copy of _selection, and updateCell changes only the hero, so cells
    // already made keep their old purpose.
    return std::make_shared<EquipMer>(item.as<MercBaseInfo>(), _selection);
}

void EquipMerList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* mer = dynamic_cast<EquipMer*>(cell.get())) mer->setInfo(data.as<MercBaseInfo>());
}

}  // namespace Module::Equip::view
