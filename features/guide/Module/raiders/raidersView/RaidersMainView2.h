/*
 * Differs from the first main page in its window key and its row query; cell layout, list type and
 * position are the same, so both pages look alike.
 */
#pragma once
// The second main help page (window 117): the main entries of types 100 and above.
#include <memory>
#include <string>

#include "features/guide/Module/raiders/Manager/RaidersMgr.h"
#include "features/guide/Module/raiders/raidersView/RaidersListPage.h"
#include "features/guide/Module/raiders/raidersView/RaidersMainList.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::raiders::raidersView {

class RaidersMainView2 : public RaidersListPage {
public:
    // The layout named here must stay the one RaidersMainItem sets for itself, since the list's
    // cells are built from it.
    RaidersMainView2()
        : RaidersListPage(
              GameBase::WindowMgr::model::PopKey::UI_RAIDERS_MAIN2, RaidersMainItem::LAYOUT, 27, 22,
              [] { return std::make_shared<RaidersMainList>(); },
              [] { return RaidersMainList::boxAll(Manager::RaidersMgr::getInstance()->getMianCfgs2()); }) {}
    std::string className() const override { return "RaidersMainView2"; }
};

}  // namespace Module::raiders::raidersView
