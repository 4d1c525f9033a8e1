// The gem stops. "gem": the home page's gem button opens the gem area at its
// inlay page, come once its layout, the hero strip's cells and the grid's gem
// cells stand with their pictures. "gemcompose": the composition tab, come
// once its grid's cells stand. "gemtip": the inlay page's tier button (the
// reached tier's, else the next's) opens the set-bonus tip, which covers the
// stage until the next touch; so it comes last in a tour.
#include "features/gem/visits/GemStops.h"

#include "features/gem/Module/gem/composeView/GemCpList.h"
#include "features/gem/Module/gem/composeView/GemCpView.h"
#include "features/gem/Module/gem/controller/GemCtrl.h"
#include "features/gem/Module/gem/view/GemList.h"
#include "features/gem/Module/gem/view/GemMerList.h"
#include "features/gem/Module/gem/view/GemPopupView.h"
#include "features/gem/Module/gem/view/GemView.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"

namespace Module::gem::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;

// The home page's gem button (MainBtn id).
constexpr int32_t HOME_BUTTON = 4;

// Nothing of a window's layout or pictures is still on its way.
using tour::settled;

template <class Cells>
bool cellsBuilt(const Cells& cells) {
    if (cells.empty()) return false;
    for (const auto& cell : cells) {
        auto* view = dynamic_cast<GameBase::WindowMgr::view::BaseView*>(cell.get());
        if (!view || !view->skin()) return false;
    }
    return true;
}

bool inlayShown() {
    auto page = controller::GemCtrl::getInstance()->view();
    if (!page || !page->skin() || !tour::pageShown(PopKey::UI_GEM) || !settled()) return false;
    auto* strip = page->merList();
    auto* grid = page->list();
    if (!strip || !grid || !grid->spItemsContainer() || !cellsBuilt(strip->getCells())) return false;
    auto* box = grid->spItemsContainer();
    if (box->numChildren() == 0) return false;
    for (int32_t i = 0; i < box->numChildren(); ++i) {
        auto* cell = dynamic_cast<GameBase::WindowMgr::view::BaseView*>(box->getChildAt(i));
        if (cell && !cell->skin()) return false;
    }
    return true;
}

bool composeShown() {
    auto page = controller::GemCtrl::getInstance()->cpView();
    if (!page || !page->skin() || !tour::pageShown(PopKey::UI_GEM_CP) || !settled()) return false;
    auto* grid = page->list();
    return grid && cellsBuilt(grid->getCells());
}

DisplayObject* tierButton() {
    auto page = controller::GemCtrl::getInstance()->view();
    if (!page || !page->skin()) return nullptr;
    auto* current = page->currentTierButton();
    if (current && current->visible()) return current;
    auto* next = page->nextTierButton();
    return next && next->visible() ? next : nullptr;
}

}  // namespace

void addTourStops() {
    // The gem area's row of the feature table.
    constexpr int32_t FEATURE = 22;
    using tour::VisitStops;
    VisitStops::add({.name = "gem",
                     .via = "home",
                     .button = [](DisplayObject& root) { return tour::homeButtonInView(root, HOME_BUTTON); },
                     .reached = inlayShown,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens,
                     .feature = FEATURE});
    VisitStops::add({.name = "gemcompose",
                     .via = "gem",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_GEM_CP); },
                     .reached = composeShown,
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    // The set bonus of the sample's inlaid gems.
    VisitStops::add({.name = "gemtip",
                     .via = "gem",
                     .button = [](DisplayObject&) { return tierButton(); },
                     .reached =
                         [] {
                             auto tip = controller::GemCtrl::getInstance()->gemPop();
                             return tip && tip->shown() && settled();
                         },
                     .walk = tour::Walk::Opens});
}

}  // namespace Module::gem::visits
