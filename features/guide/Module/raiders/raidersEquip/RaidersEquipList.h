#pragma once
// The equipment help page's list: rows 595 by 124, four in view, 2 apart.
#include "features/guide/Module/raiders/raidersEquip/RaidersEquipItem.h"
#include "features/guide/Module/raiders/raidersView/RaidersCellList.h"
#include "features/item/Module/Item/Record/ItemCfg.h"

namespace Module::raiders::raidersEquip {

class RaidersEquipList : public raidersView::RaidersCellList<RaidersEquipItem, Module::Item::Record::ItemCfg> {
public:
    RaidersEquipList() : RaidersCellList(595, 124, 4, 2, 2) {}
    std::string className() const override { return "RaidersEquipList"; }
};

}  // namespace Module::raiders::raidersEquip
