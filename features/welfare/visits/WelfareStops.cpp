// The welfare stops: the main window's bottom button 6 opens the welfare hall,
// whose tabs 61 and 45 are the welfare and activity notice pages; the top
// bar's diamond button opens the recharge page.
#include "features/welfare/visits/WelfareStops.h"

#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "features/welfare/Module/Welfare/components/GGList.h"
#include "features/welfare/Module/Welfare/controller/WelfareCtrl.h"
#include "features/welfare/Module/Welfare/subView/CZList.h"
#include "features/welfare/Module/Welfare/subView/CZView.h"
#include "features/welfare/Module/Welfare/subView/FLView.h"
#include "features/welfare/Module/Welfare/subView/HDView.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Events/GameDispatcher.h"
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

DisplayObject* stageRoot() {
    auto* engine = engine::core::Engine::current();
    return engine && engine->stage() ? engine->stage().get() : nullptr;
}

bool hallShown() {
    using GameBase::Main::view::MainContent;
    return MainContent::exists() && !MainContent::lock() && MainContent::getInstance().type() == HALL;
}

// Taps the hall's tab of `key` once settled (true once tapped); while the hall shows
// no bar (its first tab's page is not in the game) it asks for the page as the tab does.
bool openTab(engine::core::Engine& engine, int32_t key) {
    static tour::HeadlessTap tabTap;
    DisplayObject* tab = engine.stage() ? tour::tabButton(*engine.stage(), key) : nullptr;
    if (tab && tab->stage() && tab->visible()) return tabTap.tapWhenSettled(engine, tab);
    if (!hallShown()) return false;
    ::common::Events::GameDispatcher::sendNotify(PopKey::showEvent(key), runtime::Value::null());
    return true;
}

// A list shows rows once the page has laid them out.
bool rowsShown(const ::common::uiComponents::LMList::LMList* list) { return list && !list->onStageItems().empty(); }

}  // namespace

void addTourStops() {
    VisitStops::add({.name = "welfare",
                     .via = "home",
                     .button = [](DisplayObject& root) { return tour::bottomButton(root, HALL); },
                     .reached = [] { return hallShown(); }});
    VisitStops::add({.name = "welfarefl",
                     .via = "welfare",
                     .press = [](engine::core::Engine& engine) { return openTab(engine, PopKey::UI_WELFARE_FL); },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return tour::pageShown(PopKey::UI_WELFARE_FL) && c && c->flView() &&
                                    rowsShown(c->flView()->list().get());
                         }});
    VisitStops::add({.name = "welfarehd",
                     .via = "welfare",
                     .press = [](engine::core::Engine& engine) { return openTab(engine, PopKey::UI_WELFARE_HD); },
                     .reached =
                         [] {
                             auto* c = ctrl();
                             return tour::pageShown(PopKey::UI_WELFARE_HD) && c && c->hdView() &&
                                    rowsShown(c->hdView()->list().get());
                         }});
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
