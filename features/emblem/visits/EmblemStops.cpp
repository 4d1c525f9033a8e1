// The emblem stops. "emblem": the home page's emblem button opens the emblem
// area at its wearing page. "emblemstrong": the strengthening tab, come once its
// layout, the hero strip's cells and the three emblem cells stand with their
// pictures. "emblemtip": the tier button (the reached tier's, else the next's)
// opens the set-bonus tip.
#include "features/emblem/visits/EmblemStops.h"

#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"
#include "features/emblem/Module/emblem/strong/EmblemPopupView.h"
#include "features/emblem/Module/emblem/strong/EmblemStrongView.h"
#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/emblem/Module/emblem/wear/EmblemMerList.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"

namespace Module::emblem::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;

// Nothing of a window's layout or pictures is still on its way.
bool settled() {
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    return !ModuleLoadQueue::moduleLoading() && ModuleLoadQueue::waitingBatches() == 0;
}

std::shared_ptr<strong::EmblemStrongView> strongPage() { return Controller::EmblemCtrl::getInstance()->strongView(); }

bool strongShown() {
    auto page = strongPage();
    if (!page || !page->skin() || !tour::pageShown(PopKey::UI_EMBLEM_STRONG) || !settled()) return false;
    for (int32_t slot = 1; slot <= 3; ++slot)
        if (!page->cell(slot) || !page->cell(slot)->skin()) return false;
    auto* list = page->merList();
    if (!list || list->getCells().empty()) return false;
    for (const auto& cell : list->getCells()) {
        auto* mer = dynamic_cast<wear::EmblemMer*>(cell.get());
        if (!mer || !mer->skin()) return false;
    }
    return true;
}

DisplayObject* tierButton() {
    auto page = strongPage();
    if (!page || !page->skin()) return nullptr;
    auto* current = page->currentTierButton();
    if (current && current->visible()) return current;
    auto* next = page->nextTierButton();
    return next && next->visible() ? next : nullptr;
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add(
        {.name = "emblem",
         .via = "home",
         .button = [](DisplayObject& root) { return tour::homeButtonInView(root, mainpage::view::MainBtn::ID_EMBLEM); },
         .reached = [] { return tour::pageShown(PopKey::UI_EMBLEM) && settled(); }});
    VisitStops::add({.name = "emblemstrong",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_EMBLEM_STRONG); },
                     .reached = strongShown,
                     .tab = true});
    VisitStops::add({.name = "emblemtip",
                     .via = "emblemstrong",
                     .button = [](DisplayObject&) { return tierButton(); },
                     .reached =
                         [] {
                             auto tip = Controller::EmblemCtrl::getInstance()->popupView();
                             return tip && tip->shown() && settled();
                         }});
}

}  // namespace Module::emblem::visits
