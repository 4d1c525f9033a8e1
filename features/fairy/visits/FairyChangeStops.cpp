// The points-exchange stop. "fairychange": the fairy area's exchange tab, come
// once the points and every offer row stand with their item cards.
#include "features/fairy/visits/FairyChangeStops.h"

#include <algorithm>

#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/view/FairyCfgItem.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeItem.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeList.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeView.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::Fairy::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;

// Serves as the stop's reached test: it answers false at the first thing still missing, so true
// means the page, its list and the cards were all found in one call.
bool changeStands() {
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    auto page = controller::FairyCtrl::getInstance()->changeView();
    if (!page || !page->skin() || !tour::pageShown(PopKey::UI_FAIRY_CHANGE)) return false;
    // A module still loading or a batch still waiting could change what the page shows, so the
    // rows are not looked at until both are over.
    if (ModuleLoadQueue::moduleLoading() || ModuleLoadQueue::waitingBatches() != 0) return false;
    auto* list = page->list();
    if (!list || !list->DataProvider()) return false;
    const auto& rows = list->onStageItems();
    const size_t offers = list->DataProvider()->data()->size();
    // A short list must show one row for each offer, a longer one at least PAGE rows, since the
    // rest need scrolling. The empty test stands apart because with no offers the minimum is 0 and
    // would let an empty page through.
    if (rows.empty() || rows.size() < std::min<size_t>(offers, view::change::FairyChangeList::PAGE)) return false;
    for (const auto& row : rows) {
        auto* item = dynamic_cast<view::change::FairyChangeItem*>(row.DisplayItem.get());
        // One row without its skin, or whose card has none, holds the whole stop back.
        if (!item || !item->skin() || !item->card() || !item->card()->skin()) return false;
    }
    return true;
}

}  // namespace

void addChangeTourStops() {
    tour::VisitStops::add({.name = "fairychange",
                           .via = "fairy",
                           .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_FAIRY_CHANGE); },
                           .reached = changeStands,
                           .tab = true,
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Stays});
}

}  // namespace Module::Fairy::visits
