// The treasure stops: the equipment area's tabs of the strengthening, washing
// and composition pages, come once the page's layout, its slot cells and its
// hero cells or rows stand with their pictures.
#include "features/treasure/visits/TreasureStops.h"

#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/equip/Module/Equip/view/EquipMerList.h"
#include "features/fairy/Module/Fairy/view/wear/FairyMercList.h"
#include "features/gem/Module/treasure/controller/TreasureCtrl.h"
#include "features/treasure/Module/treasure/treasureCompose/TComposeList.h"
#include "features/treasure/Module/treasure/treasureCompose/TComposeView.h"
#include "features/treasure/Module/treasure/treasureStrong/TBStrongItem.h"
#include "features/treasure/Module/treasure/treasureStrong/TStrongView.h"
#include "features/treasure/Module/treasure/treasureWash/TWashItem.h"
#include "features/treasure/Module/treasure/treasureWash/TWashView.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace Module::treasure::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;

using tour::settled;

// Every cell of a list is built from its layout.
template <class List>
bool cellsBuilt(List* list) {
    // An empty list counts as not built, so a page whose hero list has no cells yet is not taken
    // as shown.
    if (!list || list->getCells().empty()) return false;
    for (const auto& cell : list->getCells()) {
        auto* view = dynamic_cast<GameBase::WindowMgr::view::BaseView*>(cell.get());
        // A cell that is not a BaseView has no skin to test here and does not hold the stop back.
        if (view && !view->skin()) return false;
    }
    return true;
}

// Holds only when everything is there at once: the page with its skin, a settled screen, the slot
// cells and the hero list. Any missing part gives false, and a later call can still succeed.
bool strongShown() {
    auto page =
        std::dynamic_pointer_cast<treasureStrong::TStrongView>(controller::TreasureCtrl::getInstance()->strongView());
    if (!page || !page->skin() || !tour::pageShown(PopKey::UI_TREASURE_STRONG) || !settled()) return false;
    // Slots count from 1 to 4, one for each worn treasure; slot 0 is not asked for.
    for (int32_t slot = 1; slot <= 4; ++slot)
        if (!page->cell(slot) || !page->cell(slot)->skin()) return false;
    return cellsBuilt(page->merList());
}

// The same conditions as for the strengthening page, asked of the washing page and its own cells.
bool washShown() {
    auto page = std::dynamic_pointer_cast<treasureWash::TWashView>(controller::TreasureCtrl::getInstance()->washView());
    if (!page || !page->skin() || !tour::pageShown(PopKey::UI_TREASURE_WASH) || !settled()) return false;
    for (int32_t slot = 1; slot <= 4; ++slot)
        if (!page->cell(slot) || !page->cell(slot)->skin()) return false;
    return cellsBuilt(page->merList());
}

// This page has no worn slots to test. Its list only has to exist; unlike the hero lists above,
// its cells are not looked at.
bool composeShown() {
    auto page =
        std::dynamic_pointer_cast<treasureCompose::TComposeView>(controller::TreasureCtrl::getInstance()->cpView());
    return page && page->skin() && page->list() && tour::pageShown(PopKey::UI_TREASURE_COMPOSE) && settled();
}

}  // namespace

// The three tab stops differ only in their name, window key and reached test. The key given to
// tabButton must be the one the reached test asks about, or the tour would open one tab and wait
// for another.
void addTourStops() {
    using tour::VisitStops;
    VisitStops::add({.name = "tstrong",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_TREASURE_STRONG); },
                     .reached = strongShown,
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays,
                     .page = "equip",
                     .feature = 5});
    VisitStops::add({.name = "twash",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_TREASURE_WASH); },
                     .reached = washShown,
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays,
                     .page = "equip",
                     .feature = 5});
    VisitStops::add({.name = "tcompose",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_TREASURE_COMPOSE); },
                     .reached = composeShown,
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays,
                     .page = "equip",
                     .feature = 5});
    // The action stops name "tstrong" and "twash" as the stops they follow, so renaming either
    // above means changing it there as well.
    addActionStops();
}

}  // namespace Module::treasure::visits
