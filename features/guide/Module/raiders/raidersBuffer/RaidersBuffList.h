#pragma once
// The buffs page's list: entries 591 by 108, five in view, no gap.
#include "features/guide/Module/raiders/raidersBuffer/RaidersBuffItem.h"
#include "features/guide/Module/raiders/raidersView/RaidersCellList.h"
#include "features/guide/Module/raiders/vo/RaidersBuffCfg.h"

namespace Module::raiders::raidersBuffer {

class RaidersBuffList : public raidersView::RaidersCellList<RaidersBuffItem, vo::RaidersBuffCfg> {
public:
    RaidersBuffList() : RaidersCellList(591, 108, 5, 0) {}
    std::string className() const override { return "RaidersBuffList"; }
};

}  // namespace Module::raiders::raidersBuffer
