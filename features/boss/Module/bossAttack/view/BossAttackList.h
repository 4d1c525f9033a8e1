#pragma once
// The boss attack page's list: one BossAttackItem per boss record.
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::bossAttack::view {

class BossAttackList : public ::common::uiComponents::LMList::LMList {
public:
    BossAttackList() : LMList(595, 125, 3, 0, 1, 1, 15, 0) {}
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    std::string className() const override { return "BossAttackList"; }
};

}  // namespace Module::bossAttack::view
