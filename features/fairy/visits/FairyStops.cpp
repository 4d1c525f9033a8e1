// The fairy stops. "fairy": the home page's fairy button opens the fairy area
// at its draw tab. "fairywear": the wear tab, come once the hero strip, the six
// slots and the grid stand with their pictures; the grid's first fairy is
// chosen on the way so that the panel shows it and the grid marks it. "fairypreview": the wear page's
// preview button shows that fairy's levels. "fairyuplv": the level-up tab with
// hero 1's first fairy to raise and the grid's fairies below quality 4 chosen as
// food; its picture waits for the blink to hold the present level.
#include "features/fairy/visits/FairyStops.h"

#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/FairyItem.h"
#include "features/fairy/Module/Fairy/view/preview/FairyPreviewView.h"
#include "features/fairy/Module/Fairy/view/upLv/FairyUpItem.h"
#include "features/fairy/Module/Fairy/view/upLv/FairyUpList.h"
#include "features/fairy/Module/Fairy/view/upLv/FairyUpView.h"
#include "features/fairy/Module/Fairy/view/wear/FairyMercList.h"
#include "features/fairy/Module/Fairy/view/wear/FairyWearList.h"
#include "features/fairy/Module/Fairy/view/wear/FairyWearView.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Fairy::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;

// The home page's fairy button.
constexpr int32_t HOME_FAIRY = 10;

using tour::settled;

std::shared_ptr<view::wear::FairyWearView> wearPage() { return controller::FairyCtrl::getInstance()->wearView(); }

bool wearStands() {
    auto page = wearPage();
    if (!page || !page->skin() || !tour::pageShown(PopKey::UI_FAIRY_WEAR) || !settled()) return false;
    for (int32_t n = 1; n <= view::wear::FairyWearView::SLOTS; ++n)
        if (!page->slot(n) || !page->slot(n)->skin()) return false;
    auto* strip = page->merList();
    auto* grid = page->list();
    // The grid makes a cell a frame: the food is chosen once every fairy has its cell.
    if (!strip || !grid || strip->getCells().empty() || grid->getCells().empty() || !grid->cacheDatas().empty())
        return false;
    for (const auto& cell : strip->getCells()) {
        auto* mer = dynamic_cast<emblem::wear::EmblemMer*>(cell.get());
        if (!mer || !mer->skin()) return false;
    }
    view::FairyItem* first = nullptr;
    for (const auto& cell : grid->getCells()) {
        auto* item = dynamic_cast<view::FairyItem*>(cell.get());
        if (!item || !item->skin()) return false;
        if (!first && item->vo() && item->vo()->world_id > 0) first = item;
    }
    // The grid's first fairy is chosen as a tap chooses it, so the grid marks the fairy the panel shows.
    if (first && page->ITEM_ID != first->vo()->world_id) page->clickCard(first->vo());
    return true;
}

DisplayObject* previewButton() {
    auto page = wearPage();
    if (!page || !page->shownItem() || !wearStands()) return nullptr;
    return tour::HeadlessTap::findNamed(page.get(), "_N_btn_view");
}

bool previewShown() {
    auto page = controller::FairyCtrl::getInstance()->previewView();
    return page && page->skin() && page->card() && page->card()->skin() && tour::pageShown(PopKey::UI_FAIRY_PREVIEW) &&
           settled();
}

bool upLvStands() {
    auto page = controller::FairyCtrl::getInstance()->upView();
    if (!page || !page->skin() || !tour::pageShown(PopKey::UI_FAIRY_UPLV) || !settled()) return false;
    for (int32_t n = 1; n <= view::upLv::FairyUpView::SLOTS; ++n)
        if (!page->slot(n) || !page->slot(n)->skin()) return false;
    auto* strip = page->merList();
    auto* grid = page->list();
    // The grid makes a cell a frame: the food is chosen once every fairy has its cell.
    if (!strip || !grid || strip->getCells().empty() || grid->getCells().empty() || !grid->cacheDatas().empty())
        return false;
    for (const auto& cell : strip->getCells()) {
        auto* mer = dynamic_cast<emblem::wear::EmblemMer*>(cell.get());
        if (!mer || !mer->skin()) return false;
    }
    std::vector<view::upLv::FairyUpItem*> cells;
    for (const auto& cell : grid->getCells()) {
        auto* item = dynamic_cast<view::upLv::FairyUpItem*>(cell.get());
        if (!item || !item->skin()) return false;
        cells.push_back(item);
    }
    // The food is chosen once, cell by cell as a player would.
    if (manager::FairyMgr::getInstance()->_eatItems.empty()) {
        auto items = Module::Item::Main::ItemManager::getInstance();
        for (auto* cell : cells) {
            auto cfg = cell->vo() ? items->get_cfg(cell->vo()->cfg_id) : nullptr;
            if (cfg && cfg->quality < view::upLv::FairyUpView::RARE_QUALITY) page->clickCard(cell->vo());
        }
        return false;
    }
    // The present level, as the fairy's slot shows it, at the start of its hold at full opacity.
    return !page->_show_flag && page->_seeCounter == view::upLv::FairyUpView::MaxSee;
}

}  // namespace

void addTourStops() {
    // The fairy area's row of the feature table.
    constexpr int32_t FEATURE = 20;
    using tour::VisitStops;
    VisitStops::add({.name = "fairy",
                     .via = "home",
                     .button = [](DisplayObject& root) { return tour::homeButtonInView(root, HOME_FAIRY); },
                     .reached = [] { return tour::pageShown(PopKey::UI_FAIRY_GET) && settled(); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens,
                     .feature = FEATURE});
    VisitStops::add({.name = "fairywear",
                     .via = "fairy",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_FAIRY_WEAR); },
                     .reached = wearStands,
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    // The sample's fairies: a new role has none to preview or raise.
    VisitStops::add({.name = "fairypreview",
                     .via = "fairywear",
                     .button = [](DisplayObject&) { return previewButton(); },
                     .reached = previewShown,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "fairyuplv",
                     .via = "fairy",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_FAIRY_UPLV); },
                     .reached = upLvStands,
                     .tab = true});
}

}  // namespace Module::Fairy::visits
