/*
 * Turns boxed item records into EquipItem cells: fillCell builds a cell for a record, updateCell
 * puts another record into an existing one.
 */
#include "features/equip/Module/Equip/view/EquipList.h"

#include "features/equip/Module/Equip/view/EquipItem.h"
#include "features/item/Module/Item/Record/ItemBase.h"

namespace Module::Equip::view {

runtime::Value EquipList::box(const Item& item) { return runtime::Value::box(item); }

EquipList::Item EquipList::unbox(const runtime::Value& data) {
    const Item* item = data.unbox<Item>();
    // A value that holds no item gives null, which the cell receives as its record.
    return item ? *item : nullptr;
}

EquipList::DisplayObjectPtr EquipList::fillCell(const runtime::Value& data) {
    return std::make_shared<EquipItem>(unbox(data));
}

void EquipList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* cell = dynamic_cast<EquipItem*>(renderer.get())) cell->setInfo(unbox(data));
}

}  // namespace Module::Equip::view
