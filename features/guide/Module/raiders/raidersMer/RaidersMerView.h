#pragma once
// The heroes help page (window 88). It loads the main entries' layouts first, as the
// game does, while its own cells use the heroes layout.
#include <memory>
#include <string>

#include "features/guide/Module/raiders/Manager/RaidersMgr.h"
#include "features/guide/Module/raiders/raidersMer/RaidersMerList.h"
#include "features/guide/Module/raiders/raidersView/RaidersListPage.h"
#include "features/guide/Module/raiders/raidersView/RaidersMainItem.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::raiders::raidersMer {

class RaidersMerView : public raidersView::RaidersListPage {
public:
    RaidersMerView()
        : RaidersListPage(
              GameBase::WindowMgr::model::PopKey::UI_RAIDERS_MER, raidersView::RaidersMainItem::LAYOUT, 23, 16,
              [] { return std::make_shared<RaidersMerList>(); },
              [] { return RaidersMerList::boxAll(Manager::RaidersMgr::getInstance()->getMerCfgs()); }) {}
    std::string className() const override { return "RaidersMerView"; }
};

}  // namespace Module::raiders::raidersMer
