/*
 * Sets up the shared list page for battle help by handing it a window key, a layout and two
 * callbacks, one making the list and one boxing its rows.
 */
#pragma once
// The battle help page (window 97).
#include <memory>
#include <string>

#include "features/guide/Module/raiders/Manager/RaidersMgr.h"
#include "features/guide/Module/raiders/raidersBattle/RaidersBattleList.h"
#include "features/guide/Module/raiders/raidersView/RaidersListPage.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::raiders::raidersBattle {

class RaidersBattleView : public raidersView::RaidersListPage {
public:
    // The rows are queried inside the callback, so constructing the page does not itself load the
    // help tables.
    RaidersBattleView()
        : RaidersListPage(
              GameBase::WindowMgr::model::PopKey::UI_RAIDERS_BATTLE, RaidersBattleItem::LAYOUT, 27, 22,
              [] { return std::make_shared<RaidersBattleList>(); },
              [] { return RaidersBattleList::boxAll(Manager::RaidersMgr::getInstance()->getBattleCfg()); }) {}
    std::string className() const override { return "RaidersBattleView"; }
};

}  // namespace Module::raiders::raidersBattle
