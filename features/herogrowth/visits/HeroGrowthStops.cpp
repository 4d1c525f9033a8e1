// The hero growth pages' stops: the home page's heroes button opens the
// level-up page ("levelup"); "levelpicker" taps its hero card, which opens the
// picker, and "levelhero" picks the first hero listed and is back on the page
// once it shows that hero with its experience figures. The area's tabs lead to
// breakthrough (a hero picked there through its card) and job change; the
// exchange button opens the exchange area with its advancement page.
#include "features/herogrowth/visits/HeroGrowthStops.h"

#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectItem.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceView.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/controller/YLAdvanceCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/controller/YLShengJiCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLShengJiView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLTuPoView.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Module/mainpage/view/MainBtnList.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::YingLingNew::YLShengJi::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using tour::HeadlessTap;

view::YLShengJiView* levelPage(DisplayObject& root) {
    return dynamic_cast<view::YLShengJiView*>(
        HeadlessTap::find(&root, [](DisplayObject& object) { return dynamic_cast<view::YLShengJiView*>(&object); }));
}

DisplayObject* heroCard(DisplayObject& root) {
    auto* page = tour::pageShown(PopKey::YINGLING_SHENGJI) ? levelPage(root) : nullptr;
    return page ? static_cast<DisplayObject*>(page->mercView()) : nullptr;
}

DisplayObject* firstListedHero(DisplayObject& root) {
    using SelectHelper::view::YLSelectItem;
    return HeadlessTap::find(&root, [](DisplayObject& object) {
        auto* item = dynamic_cast<YLSelectItem*>(&object);
        return item && item->skin() && item->vo();
    });
}

bool pickerListed() {
    auto* engine = engine::core::Engine::current();
    return engine && engine->stage() && tour::pageShown(PopKey::YINGLING_SELECT) && firstListedHero(*engine->stage());
}

bool levelPageShowsAHero() {
    auto* engine = engine::core::Engine::current();
    if (!engine || !engine->stage() || !tour::pageShown(PopKey::YINGLING_SHENGJI)) return false;
    auto* page = levelPage(*engine->stage());
    return page && page->mainMerc();
}

// The home page's exchange button (unlock row 23), which opens the exchange area.
constexpr int32_t EXCHANGE_BUTTON = 11;
constexpr int32_t EXCHANGE_AREA = 61;

// The exchange button once it shows within the home page's button grid; while it
// lies below the grid's view, the grid is scrolled to it and nothing is tapped.
engine::display::DisplayObject* exchangeButton(engine::display::DisplayObject& root) {
    using Module::mainpage::view::MainBtnList;
    auto* button = tour::homeButton(root, EXCHANGE_BUTTON);
    auto* grid = dynamic_cast<MainBtnList*>(
        tour::HeadlessTap::find(&root, [](engine::display::DisplayObject& o) { return dynamic_cast<MainBtnList*>(&o); }));
    if (!button || !grid || !button->stage()) return nullptr;
    const auto* view = grid->clipRect();
    const auto place = button->getBounds(grid);
    if (!view || (place.y >= view->y - 1 && place.y + place.height <= view->y + view->height + 1)) return button;
    const auto cells = grid->getCells();
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].get() == button || (cells[i] && button->parent() == cells[i].get()))
            grid->moveTo(static_cast<int32_t>(i));
    return nullptr;
}

// The breakthrough page shows a hero.
bool breakthroughHero() {
    const auto& page = controller::YLShengJiCtrl::getInstance()->tpView();
    return page && page->mainMerc() != nullptr;
}

// While the breakthrough page has no hero: its card opens the picker, whose
// first hero is picked (a single pick goes back to the page by itself).
void pickBreakthroughHero(engine::core::Engine& engine) {
    static tour::HeadlessTap tap;
    auto* stage = engine.stage().get();
    if (!stage || breakthroughHero()) return;
    engine::display::DisplayObject* target = nullptr;
    if (tour::pageShown(PopKey::YINGLING_TUPO)) {
        const auto& page = controller::YLShengJiCtrl::getInstance()->tpView();
        target = page && page->mercView() ? page->mercView()->headTab() : nullptr;
    } else if (tour::pageShown(PopKey::YINGLING_SELECT)) {
        target = tour::HeadlessTap::find(stage, [](engine::display::DisplayObject& o) {
            return dynamic_cast<SelectHelper::view::YLSelectItem*>(&o) != nullptr;
        });
    }
    tap.tapWhenSettled(engine, target);
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add(
        {.name = "levelup",
         .via = "home",
         .button =
             [](DisplayObject& root) { return tour::homeButton(root, Module::mainpage::view::MainBtn::ID_HEROES); },
         .reached = [] { return tour::pageShown(PopKey::YINGLING_SHENGJI); }});
    VisitStops::add({.name = "levelpicker", .via = "levelup", .button = heroCard, .reached = pickerListed});
    VisitStops::add(
        {.name = "levelhero", .via = "levelpicker", .button = firstListedHero, .reached = levelPageShowsAHero});
    VisitStops::add({.name = "breakthrough",
                     .via = "levelup",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::YINGLING_TUPO); },
                     .reached = [] { return tour::pageShown(PopKey::YINGLING_TUPO) && breakthroughHero(); },
                     .whileWaiting = pickBreakthroughHero,
                     .tab = true,
                     .maxFrames = 1800});
    VisitStops::add({.name = "jobchange",
                     .via = "levelup",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::YINGLING_ZHUANZHI); },
                     .reached = [] { return tour::pageShown(PopKey::YINGLING_ZHUANZHI); },
                     .tab = true});
    // The exchange area opens on the exchange page, which is not built yet: once
    // the area is open the stop asks for its advancement tab, as choosing it does.
    VisitStops::add({.name = "advance",
                     .via = "home",
                     .button = exchangeButton,
                     .reached = [] { return tour::pageShown(PopKey::YINGLING_ADVANCE); },
                     .whileWaiting =
                         [](engine::core::Engine&) {
                             using GameBase::Main::view::MainContent;
                             if (!MainContent::exists() || MainContent::lock()) return;
                             auto& area = MainContent::getInstance();
                             if (area.type() != EXCHANGE_AREA) return;
                             const auto& page = YLAdvance::controller::YLAdvanceCtrl::getInstance()->view();
                             if (page && page->isPop()) return;  // asked for already, on its way
                             ::common::Events::GameDispatcher::sendNotify(PopKey::showEvent(PopKey::YINGLING_ADVANCE));
                         }});
}

}  // namespace Module::YingLingNew::YLShengJi::visits
