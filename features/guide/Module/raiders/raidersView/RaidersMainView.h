/*
 * Supplies the shared list page with this page's window key, cell layout, list position and two
 * callbacks, one making the list and one fetching its rows.
 */
#pragma once
// The first main help page (window 86): the main entries of types up to 99.
#include <memory>
#include <string>

#include "features/guide/Module/raiders/Manager/RaidersMgr.h"
#include "features/guide/Module/raiders/raidersView/RaidersListPage.h"
#include "features/guide/Module/raiders/raidersView/RaidersMainList.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::raiders::raidersView {

class RaidersMainView : public RaidersListPage {
public:
    // The query asks the manager again on each call, so a refill takes the rows it returns then.
    RaidersMainView()
        : RaidersListPage(
              GameBase::WindowMgr::model::PopKey::UI_RAIDERS_MAIN, RaidersMainItem::LAYOUT, 27, 22,
              [] { return std::make_shared<RaidersMainList>(); },
              [] { return RaidersMainList::boxAll(Manager::RaidersMgr::getInstance()->getMianCfgs()); }) {}
    std::string className() const override { return "RaidersMainView"; }
};

}  // namespace Module::raiders::raidersView
