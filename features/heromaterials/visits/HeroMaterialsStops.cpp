// The hero bag's stops: the home page's materials button opens the bag on its
// stored tab (the fragments at first); the tab buttons lead to the heroes and
// the other items. A stop has come once its tab's first cells are built.
#include "features/heromaterials/visits/HeroMaterialsStops.h"

#include <algorithm>

#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagCell.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagMainView.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagTab.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::YingLingNew::YLBag::visits {

namespace {

using engine::display::DisplayObject;
using view::YLBagMainView;
using YLCailiao::Manager::YLCailiaoMgr;

const YLBagMainView* shownBag() {
    if (!tour::windowShown(YLBagMainView::KEY)) return nullptr;
    return dynamic_cast<const YLBagMainView*>(
        GameBase::WindowMgr::model::PopManager::getInstance().getPopUpContainer(YLBagMainView::KEY));
}

// The shown tab's grid has built the cells of its first page.
bool tabFilled(int32_t tab) {
    const auto* bag = shownBag();
    const auto* view = bag ? bag->tabView(tab) : nullptr;
    if (!view || !view->visible() || YLCailiaoMgr::getInstance()->_curTab != tab || !view->list()) return false;
    const auto& list = *view->list();
    const auto& rows = list.DataProvider() ? list.DataProvider()->data() : nullptr;
    const size_t wanted = std::min<size_t>(rows ? rows->size() : 0, static_cast<size_t>(list.PageSize()));
    size_t built = 0;
    for (const auto& item : list.onStageItems()) {
        const auto* cell = dynamic_cast<const view::YLBagCell*>(item.DisplayItem.get());
        if (cell && cell->skin()) ++built;
    }
    return built >= wanted;
}

DisplayObject* tabButton(int32_t tab) {
    const auto* bag = shownBag();
    return bag ? bag->tabButton(tab) : nullptr;
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add(
        {.name = "herobag",
         .via = "home",
         .button =
             [](DisplayObject& root) { return tour::homeButtonInView(root, Module::mainpage::view::MainBtn::ID_MATERIALS); },
         .reached = [] { return tabFilled(YLCailiaoMgr::getInstance()->_curTab); },
         .walk = tour::Walk::Opens});
    VisitStops::add({.name = "bagdecompose",
                     .via = "herobag",
                     .button = [](DisplayObject&) { return tabButton(YLCailiaoMgr::TAB_DECOMPOSE); },
                     .reached = [] { return tabFilled(YLCailiaoMgr::TAB_DECOMPOSE); },
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "bagother",
                     .via = "herobag",
                     .button = [](DisplayObject&) { return tabButton(YLCailiaoMgr::TAB_ELSE); },
                     .reached = [] { return tabFilled(YLCailiaoMgr::TAB_ELSE); },
                     .walk = tour::Walk::Stays});
}

}  // namespace Module::YingLingNew::YLBag::visits
