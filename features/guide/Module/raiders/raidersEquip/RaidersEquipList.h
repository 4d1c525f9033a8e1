#pragma once
// The equipment help page's list: rows 595 by 124, four in view, 2 apart.
#include <memory>
#include <string>
#include <vector>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Item::Record {
class ItemCfg;
}

namespace Module::raiders::raidersEquip {

class RaidersEquipList : public ::common::uiComponents::LMList::LMList {
public:
    using Cfg = std::shared_ptr<Module::Item::Record::ItemCfg>;
    RaidersEquipList();
    std::string className() const override { return "RaidersEquipList"; }

    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    static std::shared_ptr<runtime::Array> boxAll(const std::vector<Cfg>& rows);
    static Cfg unbox(const runtime::Value& data);
};

}  // namespace Module::raiders::raidersEquip
