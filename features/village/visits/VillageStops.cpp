// The village stops. "village": the home page's village button opens the main
// window, whose first opening asks for the village state; it has come once the
// buildings and expeditions are in and the window stands with its grid page,
// its pictures and clips. "villageselect" taps the grid's first empty position,
// which opens the building choice; "villagecombo" moves to the combo page as its tab does. The mine
// page comes later, so the other stops, once the village is in, open their
// windows as the pages would: "villagebuild" the information window of the town
// hall, "villagedun" the hero choice of the first mine, and "villageaward" takes
// the waiting awards, which the award window then lists.
#include "features/village/visits/VillageStops.h"

#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/VillageBuildInfoView.h"
#include "features/village/Module/village/view/VillageBuildSelectList.h"
#include "features/village/Module/village/view/VillageBuildSelectView.h"
#include "features/village/Module/village/view/VillageBuildView.h"
#include "features/village/Module/village/view/VillageBuildingItem.h"
#include "features/village/Module/village/view/VillageComboBList.h"
#include "features/village/Module/village/view/VillageComboView.h"
#include "features/village/Module/village/view/VillageDunAwardView.h"
#include "features/village/Module/village/view/VillageMainView.h"
#include "features/village/Module/village/vo/VillageBuildCfg.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::village::visits {

namespace {

using GameBase::WindowMgr::model::PopKey;
using manager::VillageMgr;

// Nothing of a window's layout or pictures is still on its way.
bool settled() {
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    return !ModuleLoadQueue::moduleLoading() && ModuleLoadQueue::waitingBatches() == 0;
}

std::shared_ptr<view::VillageMainView> mainWindow() { return controller::VillageCtrl::getInstance()->mainView(); }

bool villageIn() {
    auto village = VillageMgr::getInstance();
    return village->_hasReqMine && !village->getBuildings().empty() && !village->getDunInfo().empty() &&
           village->_miner_num > 0;
}

// From the highlight cycle's first step on, some position of a combo in force glows.
bool highlighted(const view::VillageBuildView& grid) {
    if (VillageMgr::getInstance()->_curCombos.empty()) return true;
    for (int32_t p = 1; p <= view::VillageBuildView::POSITIONS; ++p)
        if (grid.slot(p)->effectPlaying()) return true;
    return false;
}

// Raises a window event once, for the stop that waits for its window.
bool raise(const char* event) {
    ::common::Events::GameDispatcher::sendNotify(event);
    return true;
}

}  // namespace

void addTourStops() {
    tour::VisitStops::add({.name = "village",
                           .button =
                               [](engine::display::DisplayObject& root) {
                                   return tour::homeButtonInView(root, mainpage::view::MainBtn::ID_VILLAGE);
                               },
                           .reached =
                               [] {
                                   auto window = mainWindow();
                                   auto* grid = window ? window->buildView() : nullptr;
                                   return villageIn() && tour::windowShown(PopKey::VILLAGE_MAIN) && settled() && grid &&
                                          grid->settled() && highlighted(*grid);
                               }});
    tour::VisitStops::add({.name = "villageselect",
                           .via = "village",
                           .button = [](engine::display::DisplayObject&) -> engine::display::DisplayObject* {
                               auto window = mainWindow();
                               auto* grid = window ? window->buildView() : nullptr;
                               if (!grid || !grid->settled()) return nullptr;
                               // Another page in view: back to the grid first.
                               if (window->index() != 0) {
                                   window->select(0);
                                   return nullptr;
                               }
                               for (int32_t p = 1; p <= view::VillageBuildView::POSITIONS; ++p)
                                   if (!VillageMgr::getInstance()->getBuildingByPos(p)) return grid->slot(p);
                               return nullptr;
                           },
                           .reached =
                               [] {
                                   auto window = controller::VillageCtrl::getInstance()->selectBuildView();
                                   auto* list = window ? window->list() : nullptr;
                                   return tour::windowShown(PopKey::VILLAGE_CHOOSE_BUILD) && settled() && list &&
                                          list->DataProvider() &&
                                          list->onStageItems().size() == list->DataProvider()->data()->size();
                               }});
    tour::VisitStops::add({.name = "villagecombo",
                           .via = "village",
                           // The sample atlas has no pictures for the window's tabs, which leaves them no area to tap.
                           .press =
                               [](engine::core::Engine&) {
                                   auto window = mainWindow();
                                   if (window) window->select(3);
                                   return window != nullptr;
                               },
                           .reached =
                               [] {
                                   auto window = mainWindow();
                                   auto* combos = window ? window->comboView() : nullptr;
                                   auto* list = combos ? combos->bigList() : nullptr;
                                   return window && window->index() == 3 && settled() && list && list->DataProvider() &&
                                          list->onStageItems().size() == list->DataProvider()->data()->size();
                               }});
    tour::VisitStops::add({.name = "villagebuild",
                           .press =
                               [](engine::core::Engine&) {
                                   auto village = VillageMgr::getInstance();
                                   auto hall = village->getMainBuildCfg();
                                   for (const auto& b : village->getBuildings())
                                       if (hall && b->b_cfg.has_value() && b->b_cfg->value == hall->id)
                                           village->_curBuilding = b->a_id;
                                   return raise(vo::VillageInstance::VILLAGE_BUILDING_INFO_OPEN);
                               },
                           .reached =
                               [] {
                                   auto window = controller::VillageCtrl::getInstance()->buildInfoView();
                                   return tour::windowShown(PopKey::VILLAGE_BUILD_INFO) && settled() && window &&
                                          window->picturesShown();
                               }});
    tour::VisitStops::add({.name = "villagedun",
                           .press =
                               [](engine::core::Engine&) {
                                   auto mines = VillageMgr::getInstance()->getDunInfo();
                                   if (!mines.empty() && mines.front()->a_id.has_value())
                                       VillageMgr::getInstance()->_curDun = mines.front()->a_id->value;
                                   return raise(vo::VillageInstance::VILLAGE_CHOOSE_YL_VIEW_OPEN);
                               },
                           .reached = [] { return tour::windowShown(PopKey::VILLAGE_DUN_CHOOSE_YL) && settled(); }});
    tour::VisitStops::add({.name = "villageaward",
                           .press =
                               [](engine::core::Engine&) {
                                   controller::VillageCtrl::getInstance()->takeAward(0);
                                   return true;
                               },
                           .reached = [] { return view::VillageDunAwardView::getInstance()->shown() && settled(); }});
}

}  // namespace Module::village::visits
