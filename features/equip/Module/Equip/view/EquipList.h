#pragma once
// The panel's item grid: a virtualised list of EquipItem cells, four a row.
// Its items are boxed ItemBase records (EquipList::box).
#include <memory>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace Module::Equip::view {

class EquipList : public ::common::uiComponents::LMList::LMList {
public:
    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    EquipList() : LMList(92, 97, 12, 0, 4, 1, 0, 7) {}
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    std::string className() const override { return "EquipList"; }

    static runtime::Value box(const Item& item);
    static Item unbox(const runtime::Value& data);
};

}  // namespace Module::Equip::view
