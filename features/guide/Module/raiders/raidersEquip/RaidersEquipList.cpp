/*
 * Turns equipment definitions into boxed list items and back into row cells. boxAll wraps the
 * definitions for the data provider; fillCell and updateCell unwrap an item to build a new cell or
 * refill an existing one.
 */
#include "features/guide/Module/raiders/raidersEquip/RaidersEquipList.h"

#include "features/guide/Module/raiders/raidersEquip/RaidersEquipItem.h"
#include "features/item/Module/Item/Record/ItemCfg.h"

namespace Module::raiders::raidersEquip {

RaidersEquipList::RaidersEquipList() : LMList(595, 124, 4, 0, 1, 1, 2, 2) {}

RaidersEquipList::DisplayObjectPtr RaidersEquipList::fillCell(const runtime::Value& data) {
    return std::make_shared<RaidersEquipItem>(unbox(data));
}

void RaidersEquipList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* cell = dynamic_cast<RaidersEquipItem*>(renderer.get())) cell->setInfo(unbox(data));
}

std::shared_ptr<runtime::Array> RaidersEquipList::boxAll(const std::vector<Cfg>& rows) {
    auto items = std::make_shared<runtime::Array>();
    items->reserve(rows.size());
    for (const auto& row : rows) items->push_back(runtime::Value::box(row));
    return items;
}

// An item that does not hold a Cfg yields a null record, which is handed on to the cell's
// constructor or setInfo.
RaidersEquipList::Cfg RaidersEquipList::unbox(const runtime::Value& data) {
    const Cfg* row = data.unbox<Cfg>();
    return row ? *row : nullptr;
}

}  // namespace Module::raiders::raidersEquip
