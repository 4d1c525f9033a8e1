// The codex stops. "codex": the hero bag's codex button opens the window on
// the chapter list with the first hero shown; it has come once the collected
// heroes are in and the rows and the portrait are built. "codexhero" taps the
// first chapter, "codexskill" the skill page's tab.
#include "features/codex/visits/CodexStops.h"

#include "display/text/TextField.h"
#include "features/codex/Module/tujian2/controller/Tujian2Ctrl.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "features/codex/Module/tujian2/view/Tujian2Item.h"
#include "features/codex/Module/tujian2/view/Tujian2List.h"
#include "features/codex/Module/tujian2/view/Tujian2NameItem.h"
#include "features/codex/Module/tujian2/view/Tujian2NameList.h"
#include "features/codex/Module/tujian2/view/Tujian2View.h"
#include "features/hero/Module/YingLingNew/common/YLSMercView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"

namespace Module::tujian2::visits {

namespace {

using engine::display::DisplayObject;

bool settled() {
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    return !ModuleLoadQueue::moduleLoading() && ModuleLoadQueue::waitingBatches() == 0;
}

view::Tujian2View* shownCodex() {
    if (!tour::windowShown(view::Tujian2View::KEY)) return nullptr;
    auto* codex = controller::Tujian2Ctrl::getInstance()->codexView().get();
    return codex && codex->skin() && codex->isPop() ? codex : nullptr;
}

// Every row of the list is built with its layout.
template <class Row, class List>
bool rowsBuilt(const List* list) {
    if (!list || !list->visible()) return false;
    const auto cells = const_cast<List*>(list)->getCells();
    if (cells.empty()) return false;
    for (const auto& cell : cells) {
        const auto* row = dynamic_cast<const Row*>(cell.get());
        if (!row || !row->skin()) return false;
    }
    return true;
}

bool heroShown(const view::Tujian2View& codex) {
    return codex.currentVo() && codex.portrait() && codex.portrait()->skin() && settled();
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add(
        {.name = "codex",
         .via = "herobag",
         .button = [](DisplayObject& root) { return tour::HeadlessTap::findNamed(&root, "_N_canvas_tujian"); },
         .reached =
             [] {
                 const auto* codex = shownCodex();
                 return codex && !manager::Tujian2Mgr::getInstance()->_hasArr.empty() &&
                        rowsBuilt<view::Tujian2Item>(codex->chapterList()) && heroShown(*codex);
             }});
    VisitStops::add({.name = "codexhero",
                     .via = "codex",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* codex = shownCodex();
                         auto* chapters = codex ? codex->chapterList() : nullptr;
                         return chapters ? chapters->getCellAt(0).get() : nullptr;
                     },
                     .reached =
                         [] {
                             const auto* codex = shownCodex();
                             return codex && rowsBuilt<view::Tujian2NameItem>(codex->heroList()) && heroShown(*codex);
                         }});
    VisitStops::add({.name = "codexskill",
                     .via = "codexhero",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* codex = shownCodex();
                         return codex ? tour::HeadlessTap::findNamed(codex, "_N_label_skill") : nullptr;
                     },
                     .reached =
                         [] {
                             const auto* codex = shownCodex();
                             return codex && codex->skillPage() && codex->skillText(1) &&
                                    codex->skillText(1)->visible() && !codex->skillText(1)->text().empty() && settled();
                         }});
}

}  // namespace Module::tujian2::visits
