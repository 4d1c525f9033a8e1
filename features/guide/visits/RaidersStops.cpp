// The help-page stops. "help": the main window's settings button opens the
// settings area on its first tab, the first main help page; it has come once
// its entries are built. "help2" taps the second main page's tab, "helpinfo"
// the first main entry that opens a topic's lines, and "helpequip" opens the
// equipment page by its window event, as the features that lead there do.
#include "features/guide/visits/RaidersStops.h"

#include "features/guide/Module/raiders/Controler/RaidersCtrl.h"
#include "features/guide/Module/raiders/Manager/RaidersMgr.h"
#include "features/guide/Module/raiders/raidersEquip/RaidersEquipList.h"
#include "features/guide/Module/raiders/raidersEquip/RaidersEquipView.h"
#include "features/guide/Module/raiders/raidersView/RaidersListPage.h"
#include "features/guide/Module/raiders/raidersView/RaidersMainItem.h"
#include "features/guide/Module/raiders/vo/RaidersMainCfg.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::raiders::visits {

namespace {

using Ctrl = Controler::RaidersCtrl;
using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;

using tour::settled;

// The list of the page in use, once the page is shown.
::common::uiComponents::LMList::LMList* shownList(Ctrl::Page page) {
    if (!::common::Singleton<Ctrl>::slot() || !tour::pageShown(Ctrl::keys()[page])) return nullptr;
    const auto& view = Ctrl::getInstance()->view(page);
    if (auto* list = dynamic_cast<raidersView::RaidersListPage*>(view.get())) return list->list();
    if (auto* equip = dynamic_cast<raidersEquip::RaidersEquipView*>(view.get())) return equip->list();
    return nullptr;
}

// Every visible cell of the page's list is built.
bool cellsBuilt(Ctrl::Page page) {
    auto* list = shownList(page);
    if (!list || !settled()) return false;
    const auto cells = list->GetVisibleItems(8);
    if (cells.empty()) return false;
    for (const auto& cell : cells) {
        const auto* view = dynamic_cast<const GameBase::WindowMgr::view::BaseView*>(cell.get());
        if (!view || !view->skin()) return false;
    }
    return true;
}

DisplayObject* firstTopic() {
    auto* list = shownList(Ctrl::MAIN);
    if (!list) return nullptr;
    for (const auto& cell : list->GetVisibleItems(8)) {
        const auto* item = dynamic_cast<const raidersView::RaidersMainItem*>(cell.get());
        if (item && item->skin() && item->vo() && item->vo()->type == raidersView::RaidersMainItem::TYPE_TOPIC)
            return item->skin().get();
    }
    return nullptr;
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add(
        {.name = "help",
         .via = "home",
         .button = [](DisplayObject& root) { return tour::HeadlessTap::findNamed(&root, "_N_btn_setting"); },
         .reached = [] { return cellsBuilt(Ctrl::MAIN); },
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Opens});
    VisitStops::add({.name = "help2",
                     .via = "help",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_RAIDERS_MAIN2); },
                     .reached = [] { return cellsBuilt(Ctrl::MAIN2); },
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "helpinfo",
                     .via = "help",
                     .button = [](DisplayObject&) { return firstTopic(); },
                     .reached = [] { return cellsBuilt(Ctrl::INFO); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "helpequip",
                     .via = "helpinfo",
                     .press =
                         [](engine::core::Engine&) {
                             ::common::Events::GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RAIDERS_EQUIP));
                             return true;
                         },
                     .reached = [] { return cellsBuilt(Ctrl::EQUIP); },
                     .accounts = tour::ANY_ROLE});
}

}  // namespace Module::raiders::visits
