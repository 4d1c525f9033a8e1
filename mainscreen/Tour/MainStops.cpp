// The main window's own stop: its home page.
#include "mainscreen/Tour/MainScreenStops.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace tour {

// Stops are listed in the order they are added, so "home" goes in before the VIP stops, whose way
// starts from it. "back" and "backkey" follow the windows they act on.
void installMainScreenStops() {
    using GameBase::WindowMgr::model::PopKey;
    VisitStops::add({.name = "home",
                     .button = [](engine::display::DisplayObject& root) { return bottomButton(root, 1); },
                     .reached = [] { return pageShown(PopKey::UI_MAIN_PAGE); },
                     .accounts = ANY_ROLE});
    addVipStops();
    addBackStop();
    addBackKeyStop();
}

}  // namespace tour
