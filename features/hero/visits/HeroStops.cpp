// The hero windows' stops: the bonds window from the home page's second mate
// panel, and a hero's details from a tap on the first slot of the bonds window.
// "homepower" and "bondspower" come once the home page and the bonds window
// show the combat power the server told last.
#include "features/hero/visits/HeroStops.h"

#include <string>

#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateItem.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateView.h"
#include "mainscreen/Module/mainpage/view/MainMate2.h"
#include "mainscreen/Module/mainpage/view/MainMateList.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "platform/runtime/geom/Rectangle.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::YingLingNew::visits {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using tour::HeadlessTap;
using tour::VisitStops;

namespace {

// The second mate panel's bond button, once the panel list shows that panel;
// until then the list is moved to it, as a player's swipe would.
DisplayObject* bondsButton(DisplayObject& root) {
    using Module::mainpage::view::MainMate2;
    auto* panel = dynamic_cast<MainMate2*>(
        HeadlessTap::find(&root, [](DisplayObject& o) { return dynamic_cast<MainMate2*>(&o) != nullptr; }));
    DisplayObject* button = panel && panel->skin() ? HeadlessTap::findNamed(panel->skin().get(), "_btn") : nullptr;
    if (!button || !button->stage()) return nullptr;
    const runtime::Rectangle bounds = button->getBounds(button->stage());
    if (bounds.x >= 0 && bounds.x + bounds.width <= button->stage()->stageWidth()) return button;
    for (DisplayObject* up = panel->parent(); up; up = up->parent())
        if (auto* list = dynamic_cast<Module::mainpage::view::MainMateList*>(up)) {
            list->moveTo(1);
            break;
        }
    return nullptr;
}

// The bonds window's first slot, once it shows a hero.
DisplayObject* firstHero(DisplayObject& root) {
    using Module::YingLingNew::YLMate::view::YLMateView;
    auto* window = dynamic_cast<YLMateView*>(
        HeadlessTap::find(&root, [](DisplayObject& o) { return dynamic_cast<YLMateView*>(&o) != nullptr; }));
    auto* slot = window ? window->slot(1) : nullptr;
    return slot && slot->vo() ? slot : nullptr;
}

// The combat power the server told last shows on the stage.
bool powerShown() {
    const int32_t point = Start::controller::YLStartController::getInstance()->_point;
    return point > 0 && tour::settled() && tour::textShown(std::to_string(point));
}

}  // namespace

void addTourStops() {
    VisitStops::add({.name = "bonds",
                     .via = "home",
                     .button = bondsButton,
                     .reached = [] { return tour::pageShown(PopKey::YINGLING_MATE); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "details",
                     .via = "bonds",
                     .button = firstHero,
                     .reached = [] { return tour::windowShown(PopKey::YINGLING_ZILIAO); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    addPickerStops();
    addSummonStops();
    VisitStops::add({.name = "homepower",
                     .button = [](DisplayObject& root) { return tour::bottomButton(root, 1); },
                     .reached = [] { return tour::pageShown(PopKey::UI_MAIN_PAGE) && powerShown(); },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "bondspower",
                     .via = "home",
                     .button = bondsButton,
                     .reached = [] { return tour::pageShown(PopKey::YINGLING_MATE) && powerShown(); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
}

}  // namespace Module::YingLingNew::visits
