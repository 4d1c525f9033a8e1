// The equipment pages' stops: the home page's equipment button opens the
// equipment page, whose content tab leads to composing.
#include "features/equip/visits/EquipStops.h"

#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Equip::visits {

void addTourStops() {
    using engine::display::DisplayObject;
    using GameBase::WindowMgr::model::PopKey;
    using tour::VisitStops;
    VisitStops::add(
        {.name = "equip",
         .via = "home",
         .button =
             [](DisplayObject& root) { return tour::homeButton(root, Module::mainpage::view::MainBtn::ID_EQUIP); },
         .reached = [] { return tour::pageShown(PopKey::UI_EQUIP); },
         .walk = tour::Walk::Opens});
    VisitStops::add({.name = "compose",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_EQUIP_COMPOSE); },
                     .reached = [] { return tour::pageShown(PopKey::UI_EQUIP_COMPOSE); },
                     .tab = true,
                     .walk = tour::Walk::Stays,
                     .page = "equip"});
}

}  // namespace Module::Equip::visits
