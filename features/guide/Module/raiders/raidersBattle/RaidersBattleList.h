#pragma once
// The battle page's list: entries 591 by 158, three in view, 15 apart.
#include "features/guide/Module/raiders/raidersBattle/RaidersBattleItem.h"
#include "features/guide/Module/raiders/raidersView/RaidersCellList.h"
#include "features/guide/Module/raiders/vo/RaidersBattleCfg.h"

namespace Module::raiders::raidersBattle {

class RaidersBattleList : public raidersView::RaidersCellList<RaidersBattleItem, vo::RaidersBattleCfg> {
public:
    RaidersBattleList() : RaidersCellList(591, 158, 3, 15) {}
    std::string className() const override { return "RaidersBattleList"; }
};

}  // namespace Module::raiders::raidersBattle
