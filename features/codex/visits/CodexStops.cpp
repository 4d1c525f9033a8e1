// The codex stops. "codex": the hero bag's codex button opens the window on
// the list it was left on (at first the chapters) with a hero shown; it has
// come once the collected heroes are in and the rows and the portrait are
// built. "codexhero" taps the first chapter, "codexskill" the skill page's
// tab. "bondcodex" leaves the window for the bond codex page, "oldcodex" for
// the older album (tab 301 of content 58); "sharecard" waits after a
// summon's result for the share card of its first hero, faded in with its
// bonds.
#include "features/codex/visits/CodexStops.h"

#include <functional>

#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/codex/Module/tujian/control/TuJianControl.h"
#include "features/codex/Module/tujian/view/TuJian.h"
#include "features/codex/Module/tujian/view/TuJianCellRender.h"
#include "features/codex/Module/tujian/view/TuJianList.h"
#include "features/codex/Module/tujian2/controller/Tujian2Ctrl.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "features/codex/Module/tujian2/view/Tujian2Item.h"
#include "features/codex/Module/tujian2/view/Tujian2List.h"
#include "features/codex/Module/tujian2/view/Tujian2NameItem.h"
#include "features/codex/Module/tujian2/view/Tujian2NameList.h"
#include "features/codex/Module/tujian2/view/Tujian2View.h"
#include "features/codex/Module/tujian3/view/Tujian3Item.h"
#include "features/codex/Module/tujian3/view/Tujian3List.h"
#include "features/codex/Module/tujian3/view/Tujian3View.h"
#include "features/codex/Module/yingLingShare/controller/YingLingShareController.h"
#include "features/codex/Module/yingLingShare/view/YingLingCombo.h"
#include "features/codex/Module/yingLingShare/view/YingLingComboList.h"
#include "features/codex/Module/yingLingShare/view/YingLingShareView.h"
#include "features/hero/Module/YingLingNew/common/YLSMercView.h"
#include "mainscreen/GameBase/Main/controller/MainViewCtrl.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/yinglingCmd/SCMD1542Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::tujian2::visits {

namespace {

using engine::display::DisplayObject;

using tour::settled;

// The window's key being shown is not enough: the view must also have its layout and be up itself.
// The stops below call this afresh each time instead of keeping the pointer.
view::Tujian2View* shownCodex() {
    if (!tour::windowShown(view::Tujian2View::KEY)) return nullptr;
    auto* codex = controller::Tujian2Ctrl::getInstance()->codexView().get();
    return codex && codex->skin() && codex->isPop() ? codex : nullptr;
}

// Every row of the list is built with its layout.
template <class Row, class List>
bool rowsBuilt(const List* list) {
    // A hidden list fails at once. The codex window has both a chapter list and a hero list, and
    // this check keeps rows left in the hidden one from counting.
    if (!list || !list->visible()) return false;
    // getCells is not a const method, hence the cast; the cells are only read here.
    const auto cells = const_cast<List*>(list)->getCells();
    // An empty list counts as not built, otherwise the loop below would pass it without having
    // seen a row.
    if (cells.empty()) return false;
    for (const auto& cell : cells) {
        // A cell of another class fails the whole list, unlike in builtRows, which passes over
        // other objects.
        const auto* row = dynamic_cast<const Row*>(cell.get());
        if (!row || !row->skin()) return false;
    }
    return true;
}

// Rows of the given class under `list`, all with their layout, and at least one.
template <class Row>
bool builtRows(const engine::display::DisplayObject* list) {
    size_t rows = 0;
    bool all = true;
    // Walks the display tree below the list, so rows are found however deeply the list nests them.
    // The lambda calls itself by name, which is why it is a std::function captured by reference.
    std::function<void(const engine::display::DisplayObject*)> walk = [&](const engine::display::DisplayObject* at) {
        if (const auto* row = dynamic_cast<const Row*>(at)) {
            ++rows;
            all = all && row->skin();
            // The walk does not go below a row, so something nested inside it is not counted a
            // second time.
            return;
        }
        if (const auto* box = dynamic_cast<const engine::display::DisplayObjectContainer*>(at))
            for (int32_t i = 0; i < box->numChildren(); ++i) walk(box->getChildAt(i));
    };
    if (list) walk(list);
    // Three rows of which one has no layout give rows = 3 and all = false, so the answer is false.
    // A null or empty list leaves rows at 0 and is false too, although all is still true.
    return rows > 0 && all;
}

bool shareCardUp(const yingLingShare::view::YingLingShareView& card) {
    // Both checks are needed. The fade count stays at 20 after the card is hidden, so it cannot
    // tell alone that the card is up; isPop is true from the first frame of the fade, when the
    // card is still transparent. After a close that brings the next hero in place, the count is
    // still 20 and the card counts as up at once.
    return card.isPop() && card.fadeCount() >= yingLingShare::view::YingLingShareView::FADE_FRAMES && card.merc() &&
           card.merc()->skin();
}

bool shareCardWithBonds() {
    // The controller has no card until its first timer has fired, so the pointer is tested before
    // use.
    const auto& card = yingLingShare::controller::YingLingShareController::getInstance()->shareView();
    return card && shareCardUp(*card) && builtRows<yingLingShare::view::YingLingCombo>(card->comboList()) && settled();
}

bool heroShown(const view::Tujian2View& codex) {
    return codex.currentVo() && codex.portrait() && codex.portrait()->skin() && settled();
}

}  // namespace

// The stops form chains through .via: codexhero, then codexskill, and bondcodex, then oldcodex,
// both branch off codex. The stops herobag and summonresult, on which the chains start, are not
// added here. A renamed stop must be renamed in the .via of its followers as well. Stops with
// .button name an object to tap, those with .press act in code, and .reached tells whether the
// screen has arrived.
void addTourStops() {
    using tour::VisitStops;
    VisitStops::add(
        {.name = "codex",
         .via = "herobag",
         .button = [](DisplayObject& root) { return tour::HeadlessTap::findNamed(&root, "_N_canvas_tujian"); },
         .reached =
             [] {
                 const auto* codex = shownCodex();
                 // Opened again, it shows the list it was left on: the chapters or one chapter's heroes.
                 return codex && !manager::Tujian2Mgr::getInstance()->_hasArr.empty() &&
                        (rowsBuilt<view::Tujian2Item>(codex->chapterList()) ||
                         rowsBuilt<view::Tujian2NameItem>(codex->heroList())) &&
                        heroShown(*codex);
             },
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Opens});
    VisitStops::add({.name = "codexhero",
                     .via = "codex",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* codex = shownCodex();
                         auto* chapters = codex ? codex->chapterList() : nullptr;
                         // The list is null-checked because the window may not be up yet; there is
                         // then nothing to tap.
                         return chapters ? chapters->getCellAt(0).get() : nullptr;
                     },
                     .reached =
                         [] {
                             const auto* codex = shownCodex();
                             // Only the hero list will do here. While the chapters are still
                             // showing, the hero list is hidden and rowsBuilt refuses it, so the
                             // stop is not taken as reached before the tap has worked.
                             return codex && rowsBuilt<view::Tujian2NameItem>(codex->heroList()) && heroShown(*codex);
                         },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "codexskill",
                     .via = "codexhero",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* codex = shownCodex();
                         return codex ? tour::HeadlessTap::findNamed(codex, "_N_label_skill") : nullptr;
                     },
                     .reached =
                         [] {
                             const auto* codex = shownCodex();
                             // A visible label is not enough: its text must have been filled in,
                             // so a page whose layout is ready but still blank does not pass.
                             return codex && codex->skillPage() && codex->skillText(1) &&
                                    codex->skillText(1)->visible() && !codex->skillText(1)->text().empty() && settled();
                         },
                     .accounts = tour::ANY_ROLE});
    using ::common::Events::GameDispatcher;
    using GameBase::Main::event::ShowContentEvent;
    VisitStops::add({.name = "bondcodex",
                     .via = "codex",
                     .press =
                         [](engine::core::Engine&) {
                             // The window and the bag under it give way to the content area.
                             auto main = GameBase::Main::controller::MainViewCtrl::view();
                             // The pop-ups are closed before the notification opens the page, and
                             // the main view is passed along in the call.
                             GameBase::WindowMgr::model::PopManager::getInstance().popBackAll({main.get()});
                             GameDispatcher::sendNotify(ShowContentEvent::EVENT_SHOW_TUJIAN_3);
                             return true;
                         },
                     .reached =
                         [] {
                             const auto& page = controller::Tujian2Ctrl::getInstance()->bondPage();
                             // The page key, the page object and at least one built row are all
                             // required, so an open but still empty page is waited for.
                             return tour::pageShown(tujian3::view::Tujian3View::KEY) && page &&
                                    builtRows<tujian3::view::Tujian3Item>(page->list()) && settled();
                         },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "oldcodex",
                     .via = "bondcodex",
                     .press =
                         [](engine::core::Engine&) {
                             // One notification is enough here, since bondcodex, the stop before
                             // this one, has already closed the pop-ups.
                             GameDispatcher::sendNotify(ShowContentEvent::EVENT_SHOW_TUJIAN_TEAM);
                             return true;
                         },
                     .reached =
                         [] {
                             const auto& page = tujian::control::TuJianControl::instance()->view();
                             return tour::pageShown(tujian::view::TuJian::KEY) && page &&
                                    builtRows<tujian::view::TuJianCellRender>(page->grid()) && settled();
                         },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "sharecard",
                     .via = "summonresult",
                     // The card comes by itself, 1200 ms after the draw.
                     .press = [](engine::core::Engine&) { return true; },
                     .reached = shareCardWithBonds,
                     // A drawn hero without bonds is closed for the next one.
                     .whileWaiting =
                         [](engine::core::Engine&) {
                             auto share = yingLingShare::controller::YingLingShareController::getInstance();
                             const auto& card = share->shareView();
                             if (card && shareCardUp(*card) && settled() && card->comboList() &&
                                 !share->needShowArr.empty() && card->comboList()->data() &&
                                 card->comboList()->data()->length() == 0)
                                 card->closeHandler();
                         },
                     .accounts = tour::ANY_ROLE});
}

}  // namespace Module::tujian2::visits
