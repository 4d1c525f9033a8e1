/*
 * Supplies the shared list page with its window key, row layout, list position and two callbacks,
 * one making the list and one fetching its rows.
 */
#pragma once
// The info help page (window 87): the selected topic's unlocked lines.
#include <memory>
#include <string>

#include "features/guide/Module/raiders/Manager/RaidersMgr.h"
#include "features/guide/Module/raiders/raidersInfo/RaidersInfoList.h"
#include "features/guide/Module/raiders/raidersView/RaidersListPage.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::raiders::raidersInfo {

class RaidersInfoView : public raidersView::RaidersListPage {
public:
    // The rows callback asks the manager anew at each refresh, so a reused page shows the topic
    // selected by then.
    RaidersInfoView()
        : RaidersListPage(
              GameBase::WindowMgr::model::PopKey::UI_RAIDERS_INFO, RaidersInfoItem::LAYOUT, 27, 22,
              [] { return std::make_shared<RaidersInfoList>(); },
              [] { return RaidersInfoList::boxAll(Manager::RaidersMgr::getInstance()->getInfoCfgs()); }) {}
    std::string className() const override { return "RaidersInfoView"; }
};

}  // namespace Module::raiders::raidersInfo
