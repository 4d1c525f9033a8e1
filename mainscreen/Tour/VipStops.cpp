// The VIP stops: the window from the main window's VIP badge, a pack's buy
// confirmation (or the refusal of a pack above the role's VIP level), and the
// member contact form the server asks for after a purchase.
#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObject.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/GameBase/vip/controller/VipController.h"
#include "mainscreen/GameBase/vip/view/VIPView.h"
#include "mainscreen/GameBase/vip/view/VipMemberView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/MainScreenStops.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace tour {

namespace {

using engine::display::DisplayObject;
using GameBase::vip::controller::VipController;
using common::uiComponents::Alert;

// The main screen made the controller before any of these stops is asked.
VipController* vip() { return VipController::getInstance().get(); }

// The one confirmation a buy tap opens.
Alert* confirmation() { return Alert::openAlerts().empty() ? nullptr : Alert::openAlerts().back().get(); }

}  // namespace

void addVipStops() {
    VisitStops::add({.name = "vip",
                     .via = "home",
                     .button =
                         [](DisplayObject& root) {
                             return HeadlessTap::findNamed(
                                 &root, std::string(GameBase::Main::view::MainView::VIP_AREA) + "bg");
                         },
                     .reached = [] { return windowShown(GameBase::WindowMgr::model::PopKey::VIP); },
                     .accounts = ANY_ROLE,
                     .walk = Walk::Opens});
    VisitStops::add({.name = "vipbuy",
                     .via = "vip",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* controller = vip();
                         auto* window = controller ? controller->vipView() : nullptr;
                         return window ? HeadlessTap::findNamed(window, "_N_btn_buy") : nullptr;
                     },
                     // The confirmation, or the refusal of a pack above the role's VIP level.
                     .reached =
                         [] {
                             return (confirmation() && confirmation()->stage()) ||
                                    textShown(
                                        Config::LanguageConfig::Get(GameBase::vip::view::VIPView::TEXT_NOT_BUYABLE));
                         },
                     .accounts = ANY_ROLE,
                     .walk = Walk::Opens});
    // The contact form follows a purchase: the sample role's VIP level and diamonds pay for it.
    VisitStops::add({.name = "vipmember",
                     .via = "vipbuy",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         Alert* alert = confirmation();
                         if (!alert) return nullptr;
                         for (const auto& button : alert->buttons())
                             if (button->name() == "YES") return button.get();
                         return nullptr;
                     },
                     .reached = [] {
                         auto* controller = vip();
                         auto* form = controller ? controller->memberView() : nullptr;
                         return form && form->stage() && form->qqInput();
                     }});
}

}  // namespace tour
