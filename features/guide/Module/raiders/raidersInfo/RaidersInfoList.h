#pragma once
// The info page's list: lines 591 by 108, five in view, no gap.
#include "features/guide/Module/raiders/raidersInfo/RaidersInfoItem.h"
#include "features/guide/Module/raiders/raidersView/RaidersCellList.h"
#include "features/guide/Module/raiders/vo/RaidersInfo.h"

namespace Module::raiders::raidersInfo {

class RaidersInfoList : public raidersView::RaidersCellList<RaidersInfoItem, vo::RaidersInfo> {
public:
    RaidersInfoList() : RaidersCellList(591, 108, 5, 0) {}
    std::string className() const override { return "RaidersInfoList"; }
};

}  // namespace Module::raiders::raidersInfo
