// The settings stops: the main window's settings button opens the settings
// area, whose tab 7 is the settings page; the page's buttons lead to the head
// pictures, the rename panel (whose close shows the other settings again) and
// the bug report window. The title bar's confirm closes the head panel again;
// on the other panels its return leaves the page. Action stops: "renametry"
// writes a name into the rename panel's field and taps rename: the price tip
// when the purse covers the 100 diamonds, else the recharge offer; "renamepaid"
// confirms the tip: the diamonds leave the purse and the role takes the name.
#include "features/settings/visits/SettingStops.h"

#include <memory>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "features/settings/Module/setting/controller/SettingViewCtrl.h"
#include "features/settings/Module/setting/view/ChangeNamePanel.h"
#include "features/settings/Module/setting/view/HeadList.h"
#include "features/settings/Module/setting/view/HeadSelectPanel.h"
#include "features/settings/Module/setting/view/OtherSetPanel.h"
#include "features/settings/Module/setting/view/SettingMainView.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Events/GameDispatcher.h"
#include "textinput/controls/TextInput.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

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

// The name the rename stops give the role.
constexpr const char* NEW_NAME = "新的旅人";

int64_t diamonds() { return Module::Economy::EconomyManager::getInstance().economy().diamond; }

Module::sysTips::tips::SaleTip* saleTip() {
    auto& tip = ::common::uiComponents::manager::TipsManager::instance().currTip();
    auto* sale = dynamic_cast<Module::sysTips::tips::SaleTip*>(tip.get());
    return sale && sale->stage() ? sale : nullptr;
}

// The purse when the rename's tap landed.
int64_t& notedDiamonds() {
    static int64_t n = 0;
    return n;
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
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Opens});
    VisitStops::add({.name = "head",
                     .via = "settings",
                     .button = [](DisplayObject&) { return pageButton("_N_btn_ghtx"); },
                     .reached = [] { return panelShown(SettingMainView::MODE_HEAD); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "rename",
                     .via = "settings",
                     .button = [](DisplayObject&) { return pageButton("_N_btn_ghnc"); },
                     .reached = [] { return panelShown(SettingMainView::MODE_RENAME); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    // The rename panel's close brings the other settings back from any panel.
    VisitStops::add({.name = "settingother",
                     .via = "rename",
                     .button = [](DisplayObject&) { return pageButton("_N_btn_no"); },
                     .reached = [] { return panelShown(SettingMainView::MODE_OTHER); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add(
        {.name = "renametry",
         .via = "rename",
         .button = [](DisplayObject&) -> DisplayObject* {
             SettingMainView* shown = page();
             auto* panel = shown && panelShown(SettingMainView::MODE_RENAME) ? shown->changeNamePanel() : nullptr;
             if (!panel || !panel->nameInput()) return nullptr;
             // A player types the name before the tap.
             if (panel->nameInput()->text().empty()) {
                 panel->nameInput()->setText(NEW_NAME);
                 if (auto* hint =
                         dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(panel, "_N_label_input")))
                     hint->setText("");
             }
             return tour::HeadlessTap::findNamed(panel, "_N_btn_yes");
         },
         .reached =
             [] {
                 if (notedDiamonds() >= view::ChangeNamePanel::PRICE) return saleTip() != nullptr;
                 return tour::textShown(Config::LanguageConfig::Get(view::ChangeNamePanel::TEXT_LOW_BALANCE));
             },
         .tapped = [] { notedDiamonds() = diamonds(); },
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Opens});
    // Paid with the sample role's diamonds: a new role's purse is short ("renametry" shows so).
    VisitStops::add({.name = "renamepaid",
                     .via = "renametry",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* tip = saleTip();
                         return tip && tip->okBtn ? tip->okBtn.get() : nullptr;
                     },
                     .reached =
                         [] {
                             return diamonds() == notedDiamonds() - view::ChangeNamePanel::PRICE &&
                                    Config::AccountInfo::nickName == NEW_NAME &&
                                    panelShown(SettingMainView::MODE_RENAME);
                         },
                     .tapped = [] { notedDiamonds() = diamonds(); }});
    VisitStops::add({.name = "bugreport",
                     .via = "settingother",
                     .button = [](DisplayObject&) { return pageButton("_N_btn_bugfk"); },
                     .reached = [] { return tour::windowShown(PopKey::BUG_REPORT); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
}

}  // namespace Module::setting::visits
