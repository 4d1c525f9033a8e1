#pragma once
// The main help pages' list: entries 592 by 130, four in view, 5 apart.
#include "features/guide/Module/raiders/raidersView/RaidersCellList.h"
#include "features/guide/Module/raiders/raidersView/RaidersMainItem.h"
#include "features/guide/Module/raiders/vo/RaidersMainCfg.h"

namespace Module::raiders::raidersView {

class RaidersMainList : public RaidersCellList<RaidersMainItem, vo::RaidersMainCfg> {
public:
    RaidersMainList() : RaidersCellList(592, 130, 4, 5) {}
    std::string className() const override { return "RaidersMainList"; }
};

}  // namespace Module::raiders::raidersView
