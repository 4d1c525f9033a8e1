#pragma once
// The heroes page's list: entries 594 by 187, three in view, overlapping by 3.
#include "features/guide/Module/raiders/raidersMer/RaidersMerItem.h"
#include "features/guide/Module/raiders/raidersView/RaidersCellList.h"
#include "features/guide/Module/raiders/vo/RaidersMer.h"

namespace Module::raiders::raidersMer {

class RaidersMerList : public raidersView::RaidersCellList<RaidersMerItem, vo::RaidersMer> {
public:
    RaidersMerList() : RaidersCellList(594, 187, 3, -3) {}
    std::string className() const override { return "RaidersMerList"; }
};

}  // namespace Module::raiders::raidersMer
