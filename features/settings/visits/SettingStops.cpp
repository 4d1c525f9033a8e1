// The settings stops: the main window's settings button opens the settings
// area, whose tab 7 is the settings page; the page's buttons lead to the head
// pictures, the rename panel (whose close shows the other settings again) and
// the bug report window. The title bar's confirm closes the head panel again;
// on the other panels its return leaves the page.
#include "features/settings/visits/SettingStops.h"

#include <memory>

#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "features/settings/Module/setting/controller/SettingViewCtrl.h"
#include "features/settings/Module/setting/view/ChangeNamePanel.h"
#include "features/settings/Module/setting/view/HeadList.h"
#include "features/settings/Module/setting/view/HeadSelectPanel.h"
#include "features/settings/Module/setting/view/OtherSetPanel.h"
#include "features/settings/Module/setting/view/SettingMainView.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::setting::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using view::SettingMainView;

// The settings page while it is the content area's page; null otherwise.
SettingMainView* page() {
    const auto& ctrl = ::common::Singleton<controller::SettingViewCtrl>::slot();
    if (!ctrl || !ctrl->view() || !tour::pageShown(PopKey::SYSSETTING)) return nullptr;
    return ctrl->view().get();
}

// A named button of the page's own layout or its panels, while the page is shown.
DisplayObject* pageButton(const char* name) {
    SettingMainView* shown = page();
    return shown ? tour::HeadlessTap::findNamed(shown, name) : nullptr;
}

bool panelShown(int32_t mode) {
    SettingMainView* shown = page();
    if (!shown || shown->mode() != mode) return false;
    switch (mode) {
        case SettingMainView::MODE_OTHER: return shown->otherSetPanel() && shown->otherSetPanel()->skin();
        case SettingMainView::MODE_HEAD:
            return shown->selectPanel() && shown->selectPanel()->headList() &&
                   !shown->selectPanel()->headList()->onStageItems().empty();
        default: return shown->changeNamePanel() && shown->changeNamePanel()->skin();
    }
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    // The settings button opens the settings area on its first tab, the help pages; the stop
    // then taps tab 7. While the help pages are not in the game the area never shows its
    // bar: the stop then asks for page 7 as the bar's tab does.
    VisitStops::add(
        {.name = "settings",
         .via = "home",
         .button = [](DisplayObject& root) { return tour::HeadlessTap::findNamed(&root, "_N_btn_setting"); },
         .reached = [] { return tour::pageShown(PopKey::SYSSETTING); },
         .whileWaiting =
             [](engine::core::Engine& engine) {
                 static tour::HeadlessTap tabTap;
                 DisplayObject* tab = engine.stage() ? tour::tabButton(*engine.stage(), PopKey::SYSSETTING) : nullptr;
                 if (tab && tab->stage() && tab->visible()) {
                     tabTap.tapWhenSettled(engine, tab);
                     return;
                 }
                 using GameBase::Main::view::MainContent;
                 const auto& ctrl = ::common::Singleton<controller::SettingViewCtrl>::slot();
                 if (MainContent::exists() && !MainContent::lock() &&
                     MainContent::getInstance().type() == GameBase::Main::view::MainView::SETTING_CONTENT && ctrl &&
                     !ctrl->view())
                     ::common::Events::GameDispatcher::sendNotify(PopKey::showEvent(PopKey::SYSSETTING),
                                                                  runtime::Value::null());
             },
         .walk = tour::Walk::Opens});
    VisitStops::add({.name = "head",
                     .via = "settings",
                     .button = [](DisplayObject&) { return pageButton("_N_btn_ghtx"); },
                     .reached = [] { return panelShown(SettingMainView::MODE_HEAD); },
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "rename",
                     .via = "settings",
                     .button = [](DisplayObject&) { return pageButton("_N_btn_ghnc"); },
                     .reached = [] { return panelShown(SettingMainView::MODE_RENAME); },
                     .walk = tour::Walk::Stays});
    // The rename panel's close brings the other settings back from any panel.
    VisitStops::add({.name = "settingother",
                     .via = "rename",
                     .button = [](DisplayObject&) { return pageButton("_N_btn_no"); },
                     .reached = [] { return panelShown(SettingMainView::MODE_OTHER); },
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "bugreport",
                     .via = "settingother",
                     .button = [](DisplayObject&) { return pageButton("_N_btn_bugfk"); },
                     .reached = [] { return tour::windowShown(PopKey::BUG_REPORT); },
                     .walk = tour::Walk::Opens});
}

}  // namespace Module::setting::visits
