// The title and diamond ranking stops. "titles": the home page's title box
// opens the titles pop-up; come once its holder rows stand with their names.
// "titleband": the first band row (places 4 to 10) touched; come once the
// detail names the band's holders. "diamondreward": the diamond recharge
// activity's tab of the page the home page's recharge-activities button opens
// (on the recharge rewards' first tab); come once its bands stand with gifts
// and countdown. "diamondrank": the first band's ranking button; come once the
// ten places and the own row stand.
#include "features/rank/visits/TitleDiamondStops.h"

#include <functional>
#include <vector>

#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/rank/Module/diamondRankReward/controller/DiamondRankRewardController.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankItem.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankList.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankRewardItem.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankRewardList.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankRewardView.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankView.h"
#include "features/rank/Module/title/controller/TitleCtrl.h"
#include "features/rank/Module/title/view/TitleItem.h"
#include "features/rank/Module/title/view/TitleItemBig.h"
#include "features/rank/Module/title/view/TitleList.h"
#include "features/rank/Module/title/view/TitleView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::title::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using Module::diamondRankReward::controller::DiamondRankRewardController;

using tour::settled;

// Gives null until both the controller and its pop-up exist. It reads the slot rather than asking
// for the instance, so polling from a stop creates nothing. The raw pointer is borrowed from the
// controller, so use it within the call and don't store it.
view::TitleView* titlePopup() {
    const auto& slot = ::common::Singleton<controller::TitleCtrl>::slot();
    return slot && slot->titleView() ? slot->titleView().get() : nullptr;
}

// The built cells of class Cell below `root`.
template <class Cell>
std::vector<Cell*> builtBelow(DisplayObject* root, const std::function<bool(const Cell&)>& holds) {
    // Cells are collected depth first, a parent before its children and children by index, so the
    // result follows the order of the display tree. The band stop relies on this when it takes the
    // first fitting row.
    std::vector<Cell*> found;
    // The walker has to be a std::function because it calls itself by name, which a plain auto
    // lambda can't do. It captures by reference and is used only inside this call.
    std::function<void(DisplayObject*)> walk = [&](DisplayObject* at) {
        // A cell without a skin is left out, since its elements are not there to be searched yet.
        // The walk still goes on below a cell that was taken.
        if (auto* cell = dynamic_cast<Cell*>(at); cell && cell->skin() && holds(*cell)) found.push_back(cell);
        // A null child is passed over, because dynamic_cast of null gives null in both tests.
        if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(at))
            for (int32_t i = 0; i < box->numChildren(); ++i) walk(box->getChildAt(i));
    };
    if (root) walk(root);
    return found;
}

// Returns an empty list while the pop-up or its list is missing, so callers can test the size
// alone. Rows that have a skin but hold no record are left out.
std::vector<view::TitleItem*> titleRows() {
    auto* pop = titlePopup();
    if (!pop || !pop->list()) return {};
    return builtBelow<view::TitleItem>(pop->list().get(),
                                       [](const view::TitleItem& row) { return row.vo() != nullptr; });
}

// Every row of the provider in view of an LMList has its built cell.
template <class Cell, class List>
bool listRowsShown(List* list, size_t inView) {
    // The conditional makes a temporary, and binding it to a const reference keeps it alive to the
    // end of the function.
    const auto& provider = list ? list->DataProvider() : nullptr;
    // An empty provider counts as not shown, so a stop using this check is not reached on a page
    // without records.
    if (!provider || !provider->data() || provider->data()->empty()) return false;
    // A short list can't fill the view, so the smaller number is asked for: with inView 3, two
    // records want 2 cells and ten records want 3.
    const size_t want = std::min(inView, provider->data()->size());
    if (list->onStageItems().size() < want) return false;
    // The check covers the cells on stage beyond the wanted number too. With 3 wanted and 4 on
    // stage, a fourth cell without a skin still gives false.
    for (const auto& item : list->onStageItems()) {
        auto* cell = dynamic_cast<Cell*>(item.DisplayItem.get());
        if (!cell || !cell->skin()) return false;
    }
    return true;
}

DiamondRankRewardController* diamonds() {
    const auto& slot = ::common::Singleton<DiamondRankRewardController>::slot();
    return slot.get();
}

}  // namespace

// The stops form two chains through via: titles then titleband, and diamondreward then
// diamondrank. Renaming a stop means changing the via that names it. Designated initializers must
// keep the order in which the fields are declared.
void addTourStops() {
    using tour::HeadlessTap;
    using tour::VisitStops;
    VisitStops::add({.name = "titles",
                     .via = "home",
                     .button = [](DisplayObject& root) { return HeadlessTap::findNamed(&root, "_N_bitmapex_title"); },
                     .reached =
                         [] {
                             // On its list: no band's detail open over it.
                             auto* pop = titlePopup();
                             // The shared pointer is copied here because the other branch is null,
                             // so the detail can't vanish during the checks.
                             const auto& big = pop ? pop->itemBig() : nullptr;
                             // The pop-up object outlives its hiding, so isPop() must be asked as
                             // well as the pointer. A detail with a parent is on display and
                             // covers the list. Four rows match the three single places plus one
                             // band row.
                             return pop && pop->isPop() && !(big && big->parent()) && titleRows().size() >= 4 &&
                                    settled();
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "titleband",
                     .via = "titles",
                     .press =
                         [](engine::core::Engine&) {
                             // A visible tip label marks the row to touch; rows without one are
                             // skipped. The row's changeState() is called directly and the search
                             // ends there.
                             for (auto* row : titleRows()) {
                                 auto* hint = HeadlessTap::findNamed(row, "_N_label_tip");
                                 if (!hint || !hint->visible()) continue;
                                 row->changeState();
                                 return true;
                             }
                             // With no such row nothing was pressed, and false reports that.
                             return false;
                         },
                     .reached =
                         [] {
                             auto* pop = titlePopup();
                             const auto& big = pop ? pop->itemBig() : nullptr;
                             // Being attached is not enough: a detail whose name text is still
                             // empty does not count as reached.
                             return big && big->parent() && big->nameListTF() && !big->nameListTF()->text().empty() &&
                                    settled();
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    // The button opens the recharge rewards' page first while their activity runs.
    VisitStops::add({.name = "diamondreward",
                     .via = "rechargesum",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::DIAMOND_RECHARGE); },
                     .reached =
                         [] {
                             auto* ctrl = diamonds();
                             // The page is held by value for the length of the check, and its own
                             // key is used to ask whether it is shown.
                             auto page = ctrl ? ctrl->rewardView() : nullptr;
                             return page && tour::pageShown(page->key()) &&
                                    listRowsShown<diamondRankReward::view::DiamondRankRewardItem>(page->list(), 3) &&
                                    settled();
                         },
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "diamondrank",
                     .via = "diamondreward",
                     .press =
                         [](engine::core::Engine&) {
                             // The handler is static, so no row has to be found first. True only
                             // says that it was called; whether the ranking opened is decided by
                             // reached.
                             diamondRankReward::view::DiamondRankRewardItem::lookRankHandler();
                             return true;
                         },
                     .reached =
                         [] {
                             auto* ctrl = diamonds();
                             auto page = ctrl ? ctrl->rankView() : nullptr;
                             // Cells on stage are counted, not records: with eleven records, four
                             // built cells are enough.
                             return page && tour::pageShown(page->key()) &&
                                    listRowsShown<diamondRankReward::view::DiamondRankItem>(page->list(), 4) &&
                                    settled();
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
}

}  // namespace Module::title::visits
