// The main window's own stops: its home page and the pages its buttons open.
#include "app/visits/VisitStop.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace app::visits {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using Module::mainpage::view::MainBtn;

// Fields a stop leaves out keep the defaults of VisitStop, such as 600 frames at most and no call
// while waiting.
void addMainStops(std::vector<VisitStop>& stops) {
    // With no `via`, this button is looked for from anywhere, so the stops below that name "home"
    // can start from it.
    stops.push_back({.name = "home",
                     .button = [](DisplayObject& root) { return bottomButton(root, 1); },
                     .reached = [] { return pageShown(PopKey::UI_MAIN_PAGE); }});
    stops.push_back({.name = "equip",
                     .via = "home",
                     .button = [](DisplayObject& root) { return homeButton(root, MainBtn::ID_EQUIP); },
                     .reached = [] { return pageShown(PopKey::UI_EQUIP); }});
    // The same page key finds the tab and tests the arrival. `tab` lets the bar be swiped while
    // the tab is out of view.
    stops.push_back({.name = "compose",
                     .button = [](DisplayObject& root) { return tabButton(root, PopKey::UI_EQUIP_COMPOSE); },
                     .reached = [] { return pageShown(PopKey::UI_EQUIP_COMPOSE); },
                     .tab = true});
    // The button's id and the page's key are separate constants, so both must change together if
    // the button opens another page.
    stops.push_back({.name = "levelup",
                     .via = "home",
                     .button = [](DisplayObject& root) { return homeButton(root, MainBtn::ID_HEROES); },
                     .reached = [] { return pageShown(PopKey::YINGLING_SHENGJI); }});
}

}  // namespace app::visits
