// The hero bag's stops: the home page's materials button opens the bag on its
// stored tab (the fragments at first); the tab buttons lead to the heroes and
// the other items. A stop has come once its tab's first cells are built.
// Action stops on the decomposition tab: "bagpickall" turns select-all over,
// and the picks follow it; "bagbreak" taps decompose: the picked heroes leave
// the roster and their materials come into the bag once, picks and select-all
// cleared; with nothing picked nothing changes; a pick of star 4 or more asks
// first with the confirmation alert. "bagbreakclose" closes the award tip
// with a touch, as a player does.
#include "features/heromaterials/visits/HeroMaterialsStops.h"

#include <algorithm>
#include <vector>

#include "core/Config/LanguageConfig.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoRules.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagCell.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagDecomposeView.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagMainView.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagTab.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLDecomposePicks.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/Module/sysTips/tips/AwardTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::YingLingNew::YLBag::visits {

namespace {

using engine::display::DisplayObject;
using view::YLBagMainView;
using YLCailiao::Manager::YLCailiaoMgr;

// The feature table's row of the materials (the home page's materials button).
constexpr int32_t MATERIALS_SYS = 9;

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

view::YLBagDecomposeView* decomposeTab() {
    const auto* bag = shownBag();
    return bag && tabFilled(YLCailiaoMgr::TAB_DECOMPOSE)
               ? dynamic_cast<view::YLBagDecomposeView*>(bag->tabView(YLCailiaoMgr::TAB_DECOMPOSE))
               : nullptr;
}

// The material each decomposed hero gives, as the local server answers.
constexpr int32_t MATERIAL = 6001;

int32_t materials() { return Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(MATERIAL); }

bool owned(int32_t hero) {
    return Start::model::YLStartManager::getInstance()->getBaseInfoByMercId(static_cast<Socket::MercId>(hero)) !=
           nullptr;
}

// What the decompose tap found: the picks that go, whether they ask first, the bag.
struct Break {
    std::vector<int32_t> picks;
    bool confirm = false;
    int32_t materials = 0;
    bool noted = false;
};
Break breaking;
bool pickedAllBefore = false;

void noteBreak() {
    const auto walk = YLCailiao::Manager::YLCailiaoRules::walkPicks(YLCailiaoMgr::getInstance()->_DecomposeArr);
    breaking = {walk.retained, walk.confirm, materials(), true};
}

bool breakCame() {
    using ::common::uiComponents::Alert;
    if (!breaking.noted) return false;
    if (breaking.confirm)
        return !Alert::openAlerts().empty() &&
               tour::textShown(Config::LanguageConfig::Get(YLCailiao::YLDecomposePicks::TEXT_CONFIRM)) &&
               tour::settled();
    auto* tab = decomposeTab();
    if (!tab || tab->selectAllOn() || !YLCailiaoMgr::getInstance()->_DecomposeArr.empty()) return false;
    for (int32_t hero : breaking.picks)
        if (owned(hero)) return false;
    const auto gone = static_cast<int32_t>(breaking.picks.size());
    if (materials() != breaking.materials + gone || !tour::settled()) return false;
    // What came is shown once: the award tip names the material and its count.
    const auto& tip = sysTips::tips::AwardTip::getInstance();
    return gone == 0 ? !tip.isOpen() : tip.isOpen() && tip.cfgId() == MATERIAL && tip.value() == gone;
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add({.name = "herobag",
                     .via = "home",
                     .button =
                         [](DisplayObject& root) {
                             return tour::homeButtonInView(root, Module::mainpage::view::MainBtn::ID_MATERIALS);
                         },
                     .reached = [] { return tabFilled(YLCailiaoMgr::getInstance()->_curTab); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens,
                     .feature = MATERIALS_SYS});
    VisitStops::add({.name = "bagdecompose",
                     .via = "herobag",
                     .button = [](DisplayObject&) { return tabButton(YLCailiaoMgr::TAB_DECOMPOSE); },
                     .reached = [] { return tabFilled(YLCailiaoMgr::TAB_DECOMPOSE); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "bagpickall",
                     .via = "bagdecompose",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* tab = decomposeTab();
                         return tab ? tab->selectButton() : nullptr;
                     },
                     .reached =
                         [] {
                             auto* tab = decomposeTab();
                             if (!tab) return false;
                             const auto& picks = YLCailiaoMgr::getInstance()->_DecomposeArr;
                             // With nobody to pick the mode stays off and says so.
                             if (tab->selectAllOn() == pickedAllBefore)
                                 return !pickedAllBefore && picks.empty() &&
                                        tour::textShown(YLCailiao::YLDecomposePicks::NOTHING_TO_PICK) &&
                                        tour::settled();
                             // Select-all picks every hero that may go; off picks none.
                             const auto walk = YLCailiao::Manager::YLCailiaoRules::walkPicks(picks);
                             return tab->selectAllOn() ? walk.retained.size() == picks.size() : picks.empty();
                         },
                     .tapped =
                         [] {
                             auto* tab = decomposeTab();
                             pickedAllBefore = tab && tab->selectAllOn();
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "bagbreak",
                     .via = "bagpickall",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* tab = decomposeTab();
                         return tab ? tour::HeadlessTap::findNamed(tab, "_N_btn_use_2") : nullptr;
                     },
                     .reached = breakCame,
                     .tapped = noteBreak,
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "bagbreakclose",
                     .via = "bagbreak",
                     .press =
                         [](engine::core::Engine& engine) {
                             static tour::HeadlessTap tap;
                             const auto& tip = sysTips::tips::AwardTip::getInstance();
                             if (!tip.isOpen()) return true;
                             // Below the tip's box, on its dimmed screen.
                             return tap.tapWhenSettled(engine, true, 320, 620);
                         },
                     .reached = [] { return !sysTips::tips::AwardTip::getInstance().isOpen() && decomposeTab(); },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "bagother",
                     .via = "herobag",
                     .button = [](DisplayObject&) { return tabButton(YLCailiaoMgr::TAB_ELSE); },
                     .reached = [] { return tabFilled(YLCailiaoMgr::TAB_ELSE); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
}

}  // namespace Module::YingLingNew::YLBag::visits
