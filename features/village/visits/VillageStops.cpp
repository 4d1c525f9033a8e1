// The village stops. "village": the home page's village button opens the main
// window, whose first opening asks for the village state; it has come once the
// buildings and expeditions are in and the window stands with its grid page,
// its pictures and clips. "villageselect" taps the grid's first empty position,
// which opens the building choice; "villagecombo", "villageexp" and
// "villagetool" move to the combo, expedition and tool pages as their tabs do.
// Once the village is in, "villagebuild" opens the information window of the
// town hall over the grid page; "villagedun" the crew choice of the mine with the largest crew, as
// a tap on its slot does; "villageaward" takes the award of the first mine
// whose award waits, then every other (5003 with its id, then with 0), and has
// come once the award window shows the two messages' mines and the purse holds
// the wood they gave.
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
#include "features/village/Module/village/view/VillageDunAwardList.h"
#include "features/village/Module/village/view/VillageDunAwardView.h"
#include "features/village/Module/village/view/VillageDunChooseList.h"
#include "features/village/Module/village/view/VillageDunChooseView.h"
#include "features/village/Module/village/view/VillageDunItem.h"
#include "features/village/Module/village/view/VillageDunList.h"
#include "features/village/Module/village/view/VillageDunView.h"
#include "features/village/Module/village/view/VillageMainView.h"
#include "features/village/Module/village/view/VillageToolList.h"
#include "features/village/Module/village/view/VillageToolView.h"
#include "features/village/Module/village/vo/VillageBuildCfg.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5006Award.h"
#include "net/Socket/villageCmd/SCMD5006Info.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"

namespace Module::village::visits {

namespace {

using GameBase::WindowMgr::model::PopKey;
using manager::VillageMgr;

// Nothing of a window's layout or pictures is still on its way.
using tour::settled;

// The award kind of wood, and the wood held when the awards were asked for.
constexpr int32_t WOOD_AWARD = 14;
int64_t woodBefore = 0;
int64_t woodHeld() { return Module::Economy::EconomyManager::getInstance().economy().build_wood; }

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

// Every entry of a virtualised list has its row on the stage.
bool allRows(const ::common::uiComponents::LMList::LMList* list) {
    return list && list->DataProvider() && !list->DataProvider()->data()->empty() &&
           list->onStageItems().size() == list->DataProvider()->data()->size();
}

// Moves the main window to a page as its tab would.
bool toPage(int32_t page) {
    auto window = mainWindow();
    if (window) window->select(page);
    return window != nullptr;
}

// Raises a window event once, for the stop that waits for its window.
bool raise(const char* event) {
    ::common::Events::GameDispatcher::sendNotify(event);
    return true;
}

}  // namespace

void addTourStops() {
    // The village's row of the feature table.
    constexpr int32_t FEATURE = 24;
    tour::VisitStops::add({.name = "village",
                           .via = "home",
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
                               },
                           .accounts = tour::ANY_ROLE,
                           .feature = FEATURE});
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
                               },
                           .accounts = tour::ANY_ROLE});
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
                                   return window && tour::windowShown(PopKey::VILLAGE_MAIN) && window->index() == 3 &&
                                          settled() && list && list->DataProvider() &&
                                          list->onStageItems().size() == list->DataProvider()->data()->size();
                               },
                           .accounts = tour::ANY_ROLE});
    // The page scrolled to its end, where the open mines meet the locked ones.
    tour::VisitStops::add({.name = "villageexp",
                           .via = "village",
                           .press = [](engine::core::Engine&) { return toPage(1); },
                           .reached =
                               [] {
                                   auto window = mainWindow();
                                   auto* page = window ? window->dunView() : nullptr;
                                   auto* list = page ? page->list() : nullptr;
                                   if (!window || !tour::windowShown(PopKey::VILLAGE_MAIN) || window->index() != 1 ||
                                       !settled() || !allRows(list))
                                       return false;
                                   if (list->spItemsContainer()->y() >= 0) return false;
                                   for (const auto& row : list->onStageItems()) {
                                       auto* slot = dynamic_cast<view::VillageDunItem*>(row.DisplayItem.get());
                                       if (!slot || !slot->skin() || !slot->settled()) return false;
                                   }
                                   return true;
                               },
                           .whileWaiting =
                               [](engine::core::Engine&) {
                                   auto window = mainWindow();
                                   auto* page = window ? window->dunView() : nullptr;
                                   auto* list = page ? page->list() : nullptr;
                                   if (window && window->index() == 1 && allRows(list))
                                       list->scroller()->ScrollToBottom();
                               },
                           .accounts = tour::ANY_ROLE});
    tour::VisitStops::add({.name = "villagetool",
                           .via = "village",
                           .press = [](engine::core::Engine&) { return toPage(2); },
                           .reached =
                               [] {
                                   auto window = mainWindow();
                                   auto* page = window ? window->toolView() : nullptr;
                                   auto* list = page ? page->list() : nullptr;
                                   const size_t tools = VillageMgr::getInstance()->getToolArr().size();
                                   return window && tour::windowShown(PopKey::VILLAGE_MAIN) && window->index() == 2 &&
                                          settled() && list && tools > 0 &&
                                          list->cacheDatas().empty() && list->getCells().size() == tools;
                               },
                           .accounts = tour::ANY_ROLE});
    tour::VisitStops::add({.name = "villagebuild",
                           .via = "village",
                           .press =
                               [](engine::core::Engine&) {
                                   // The town hall is tapped on the grid page: the building tab lit beneath.
                                   toPage(0);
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
                                   auto village = mainWindow();
                                   return tour::windowShown(PopKey::VILLAGE_BUILD_INFO) && settled() && window &&
                                          window->picturesShown() && (!village || village->index() == 0);
                               },
                           .accounts = tour::ANY_ROLE,
                           .feature = FEATURE});
    tour::VisitStops::add({.name = "villagedun",
                           .via = "village",
                           .press =
                               [](engine::core::Engine&) {
                                   std::shared_ptr<Socket::villageCmd::SCMD5000Info> largest;
                                   for (const auto& mine : VillageMgr::getInstance()->getDunInfo())
                                       if (!largest || mine->e_roles.size() > largest->e_roles.size()) largest = mine;
                                   auto window = mainWindow();
                                   if (!largest || !window || !window->dunView()) return false;
                                   window->dunView()->clickCard(largest);
                                   return true;
                               },
                           .reached =
                               [] {
                                   auto window = controller::VillageCtrl::getInstance()->chooseYLView();
                                   return tour::windowShown(PopKey::VILLAGE_DUN_CHOOSE_YL) && settled() && window &&
                                          allRows(window->list());
                               },
                           .accounts = tour::ANY_ROLE,
                           .feature = FEATURE});
    tour::VisitStops::add({.name = "villageaward",
                           .via = "village",
                           .press =
                               [](engine::core::Engine&) {
                                   for (const auto& mine : VillageMgr::getInstance()->getDunInfo())
                                       if (mine->f_award_num > 0 && mine->a_id.has_value()) {
                                           controller::VillageCtrl::getInstance()->takeAward(mine->a_id->value);
                                           break;
                                       }
                                   controller::VillageCtrl::getInstance()->takeAward(0);
                                   return true;
                               },
                           .reached =
                               [] {
                                   auto awards = view::VillageDunAwardView::getInstance();
                                   if (!awards->shown() || awards->records().size() < 2 || !settled() ||
                                       !awards->list() || !awards->list()->cacheDatas().empty())
                                       return false;
                                   // The purse has the wood the window shows.
                                   int64_t won = 0;
                                   for (const auto& mine : awards->records())
                                       for (const auto& award : mine ? mine->c_awards : decltype(mine->c_awards){})
                                           if (award && award->a_type && award->a_type->value == WOOD_AWARD)
                                               won += award->c_num;
                                   return won > 0 && woodHeld() == woodBefore + won;
                               },
                           .tapped = [] { woodBefore = woodHeld(); },
                           .accounts = tour::ANY_ROLE,
                           .feature = FEATURE});
}

}  // namespace Module::village::visits
