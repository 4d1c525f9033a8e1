// The hero level-up page's stops: "levelup" from the home page's heroes button;
// "levelpicker" taps the page's hero card, which opens the picker; "levelhero"
// picks the first hero listed and is back on the page once it shows that hero
// with its experience figures.
#include "features/herogrowth/visits/HeroGrowthStops.h"

#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectItem.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLShengJiView.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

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

}  // namespace

void addTourStops() {
    tour::VisitStops::add(
        {.name = "levelup",
         .via = "home",
         .button =
             [](DisplayObject& root) { return tour::homeButton(root, Module::mainpage::view::MainBtn::ID_HEROES); },
         .reached = [] { return tour::pageShown(PopKey::YINGLING_SHENGJI); }});
    tour::VisitStops::add({.name = "levelpicker", .via = "levelup", .button = heroCard, .reached = pickerListed});
    tour::VisitStops::add(
        {.name = "levelhero", .via = "levelpicker", .button = firstListedHero, .reached = levelPageShowsAHero});
}

}  // namespace Module::YingLingNew::YLShengJi::visits
