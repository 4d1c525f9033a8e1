/*
 * Configures the shared list page for buff help: the base gets the window key, the entry layout
 * and callbacks that make the list and box its rows.
 */
#pragma once
// The buffs help page (window 96).
#include <memory>
#include <string>

#include "features/guide/Module/raiders/Manager/RaidersMgr.h"
#include "features/guide/Module/raiders/raidersBuffer/RaidersBuffList.h"
#include "features/guide/Module/raiders/raidersView/RaidersListPage.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::raiders::raidersBuffer {

class RaidersBuffView : public raidersView::RaidersListPage {
public:
    // Both callbacks capture nothing, and the manager is looked up when the second one runs, not
    // when the page is constructed.
    RaidersBuffView()
        : RaidersListPage(
              GameBase::WindowMgr::model::PopKey::UI_RAIDERS_BUFF, RaidersBuffItem::LAYOUT, 27, 22,
              [] { return std::make_shared<RaidersBuffList>(); },
              [] { return RaidersBuffList::boxAll(Manager::RaidersMgr::getInstance()->getBuffCfg()); }) {}
    std::string className() const override { return "RaidersBuffView"; }
};

}  // namespace Module::raiders::raidersBuffer
