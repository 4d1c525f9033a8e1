// The welfare stops: the main window's bottom button 6 opens the welfare hall,
// whose tabs 61 and 45 are the welfare and activity notice pages; the top
// bar's diamond button opens the recharge page; the home page's box button the
// award box pop-up; the notice rows' routes the lucky draw (activity notices),
// the stamina and the code exchange pages (welfare notices), each row tapped.
#include "features/welfare/visits/WelfareStops.h"

#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "features/welfare/Module/Welfare/components/GGCellRender.h"
#include "features/welfare/Module/Welfare/components/GGList.h"
#include "features/welfare/Module/Welfare/controller/WelfareCtrl.h"
#include "features/welfare/Module/Welfare/subView/CZList.h"
#include "features/welfare/Module/Welfare/subView/CZView.h"
#include "features/welfare/Module/Welfare/subView/DHView.h"
#include "features/welfare/Module/Welfare/subView/FLView.h"
#include "features/welfare/Module/Welfare/subView/HDView.h"
#include "features/welfare/Module/Welfare/subView/TLList.h"
#include "features/welfare/Module/Welfare/subView/TLView.h"
#include "features/welfare/Module/Welfare/subView/newQF/NewQFItem.h"
#include "features/welfare/Module/Welfare/subView/newQF/NewQFView.h"
#include "features/welfare/Module/Welfare/vo/QFCfg.h"
#include "features/welfare/Module/welfareBox/WelfareBoxCtrl.h"
#include "features/welfare/Module/welfareBox/WelfareBoxList.h"
#include "features/welfare/Module/welfareBox/WelfareBoxView.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Welfare::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using tour::VisitStops;

// The hall's content type: its bottom button's number.
constexpr int32_t HALL = 6;
constexpr const char* DIAMOND_BUTTON = "_T_btn_add_diamond";

const controller::WelfareCtrl* ctrl() {
    const auto& slot = ::common::Singleton<controller::WelfareCtrl>::slot();
    return slot ? slot.get() : nullptr;
}

bool hallShown() {
    using GameBase::Main::view::MainContent;
    return MainContent::exists() && !MainContent::lock() && MainContent::getInstance().type() == HALL;
}

// A list shows rows once the page has laid them out.
bool rowsShown(const ::common::uiComponents::LMList::LMList* list) { return list && !list->onStageItems().empty(); }

constexpr const char* BOX_BUTTON = "_N_bitmapex_box";

// The notice row that leads to the page of `key`, once it is laid out.
DisplayObject* rowTo(const components::GGList* list, int32_t key) {
    if (!list) return nullptr;
    for (const auto& shown : list->onStageItems()) {
        auto* row = dynamic_cast<components::GGCellRender*>(shown.DisplayItem.get());
        if (row && row->skin() && row->info() && row->info()->popkey == key) return row->skin().get();
    }
    return nullptr;
}

// Taps the notice row that leads to the page of `key` (which opens the content
// area of the page's type on the page's tab); a row below the list's view is
// swiped up into it first, as a player would. True once the tap is released.
bool tapRow(engine::core::Engine& engine, const components::GGList* list, int32_t key) {
    static tour::HeadlessTap tap;
    static bool swiping = false;
    static runtime::Rectangle view;
    if (swiping) {
        // From the middle of a row near the view's foot (the rows' gaps take no touch).
        const double x = view.x + view.width / 2;
        swiping = !tap.swipe(engine, x, view.y + view.height * 0.7, x, view.y + 10);
        return false;
    }
    DisplayObject* row = rowTo(list, key);
    if (!row || !row->stage() || !list->getClipRect(row->stage(), view)) return tap.tapWhenSettled(engine, nullptr);
    const runtime::Rectangle place = row->getBounds(row->stage());
    if (place.bottom() > view.bottom() + 0.5) {
        swiping = true;
        return false;
    }
    return tap.tapWhenSettled(engine, row);
}

}  // namespace

void addTourStops() {
    VisitStops::add({.name = "welfare",
                     .via = "home",
                     .button = [](DisplayObject& root) { return tour::bottomButton(root, HALL); },
                     .reached = [] { return hallShown(); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "welfarefl",
                     .via = "welfare",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_WELFARE_FL); },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return tour::pageShown(PopKey::UI_WELFARE_FL) && c && c->flView() &&
                                    rowsShown(c->flView()->list().get());
                         },
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "welfarehd",
                     .via = "welfare",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_WELFARE_HD); },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return tour::pageShown(PopKey::UI_WELFARE_HD) && c && c->hdView() &&
                                    rowsShown(c->hdView()->list().get());
                         },
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "welfarebox",
                     .via = "home",
                     .button = [](DisplayObject& root) { return tour::HeadlessTap::findNamed(&root, BOX_BUTTON); },
                     .reached =
                         [] {
                             const auto& slot = ::common::Singleton<welfareBox::WelfareBoxCtrl>::slot();
                             auto view = slot ? slot->view() : nullptr;
                             return tour::windowShown(PopKey::WELFARE_BOX) && view && view->list() &&
                                    view->list()->data()->length() > 0;
                         }});
    VisitStops::add({.name = "luckydraw",
                     .via = "welfarehd",
                     .press =
                         [](engine::core::Engine& engine) {
                             auto* c = ctrl();
                             return tapRow(engine, c && c->hdView() ? c->hdView()->list().get() : nullptr, PopKey::UI_WELFARE_QF);
                         },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             auto* last = c && c->qfView() ? c->qfView()->cell(subView::newQF::NewQFView::CELLS) : nullptr;
                             return tour::pageShown(PopKey::UI_WELFARE_QF) && last && last->vo() && last->skin() &&
                                    !c->qfView()->line1().empty();
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "stamina",
                     .via = "welfarefl",
                     .press =
                         [](engine::core::Engine& engine) {
                             auto* c = ctrl();
                             return tapRow(engine, c && c->flView() ? c->flView()->list().get() : nullptr, PopKey::UI_WELFARE_TL);
                         },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return tour::pageShown(PopKey::UI_WELFARE_TL) && c && c->tlView() &&
                                    rowsShown(c->tlView()->list().get());
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "codes",
                     .via = "welfarefl",
                     .press =
                         [](engine::core::Engine& engine) {
                             auto* c = ctrl();
                             return tapRow(engine, c && c->flView() ? c->flView()->list().get() : nullptr, PopKey::UI_WELFARE_DH);
                         },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return tour::pageShown(PopKey::UI_WELFARE_DH) && c && c->dhView() && c->dhView()->inputShown();
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "recharge",
                     .via = "home",
                     .button = [](DisplayObject& root) { return tour::HeadlessTap::findNamed(&root, DIAMOND_BUTTON); },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return tour::pageShown(PopKey::UI_WELFARE_CZ) && c && c->czView() &&
                                    rowsShown(c->czView()->list().get());
                         }});
}

}  // namespace Module::Welfare::visits
