// The hero level-up page's stop, from the home page's heroes button.
#include "features/herogrowth/visits/HeroGrowthStops.h"

#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::YingLingNew::YLShengJi::visits {

void addTourStops() {
    using engine::display::DisplayObject;
    using GameBase::WindowMgr::model::PopKey;
    tour::VisitStops::add(
        {.name = "levelup",
         .via = "home",
         .button =
             [](DisplayObject& root) { return tour::homeButton(root, Module::mainpage::view::MainBtn::ID_HEROES); },
         .reached = [] { return tour::pageShown(PopKey::YINGLING_SHENGJI); }});
}

}  // namespace Module::YingLingNew::YLShengJi::visits
