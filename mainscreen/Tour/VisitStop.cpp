/*
 * Finds the way to a stop, the object to tap there, and whether its screen has come, by reading
 * the live display tree and the managers. Ways are climbed by name through the registry, from a
 * stop back towards the first one. The finders give null while there is nothing to tap, and the
 * tests answer only for the moment they are asked. lockedStop builds a stop from these pieces, and
 * levelRefusal reads the same feature rules to say why a stop cannot be taken.
 */
#include "mainscreen/Tour/VisitStop.h"

#include "core/Config/AccountInfo.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/GameBase/Main/view/components/TabCell.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Module/mainpage/view/MainBtnList.h"
#include "mainscreen/Module/mainpage/view/MainpageView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace tour {

using engine::display::DisplayObject;
using GameBase::Main::view::MainContent;

const VisitStop* wayBefore(const VisitStop& stop) {
    // `via` wins when a stop has both. A name no stop carries gives null, which ends the way.
    if (!stop.via.empty()) return VisitStops::named(stop.via);
    return stop.page.empty() ? nullptr : VisitStops::named(stop.page);
}

std::vector<const VisitStop*> wayTo(const VisitStop& stop, const std::function<bool(const VisitStop&)>& stands) {
    std::vector<const VisitStop*> way;
    // Bounded: the registered stops may loop.
    for (const VisitStop* before = wayBefore(stop); before && way.size() <= VisitStops::all().size();
         before = wayBefore(*before)) {
        // The climb ends before the standing stop is added, and each earlier stop goes in at the
        // front. For "vipmember" with only "home" standing, it passes vipbuy and vip, meets home,
        // and returns vip, vipbuy.
        if (stands(*before)) break;
        way.insert(way.begin(), before);
    }
    return way;
}

namespace {

// The window an object lies in: its pop-up container, else the child of a
// layer it lies under (a tip, a dimming mask).
const DisplayObject* windowOf(const DisplayObject& object) {
    using GameBase::LayerMgr::LayerMgr;
    // An object with neither a container nor one of these layers above it gives null, and
    // `covered` takes two such objects as lying in the same window.
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (dynamic_cast<const GameBase::WindowMgr::view::PopContainer*>(o)) return o;
        for (const auto& layer : {LayerMgr::SceneLayer, LayerMgr::MainUILayer, LayerMgr::UILayer, LayerMgr::EffectLayer,
                                  LayerMgr::TopLayer, LayerMgr::GuideLayer, LayerMgr::TipsLayer})
            if (layer && o->parent() == layer.get()) return o;
    }
    return nullptr;
}

}  // namespace

bool covered(DisplayObject& target) {
    engine::core::Engine* engine = engine::core::Engine::current();
    if (!engine || !engine->stage() || !target.stage()) return false;
    // Bounds are taken in stage coordinates: a target at 100, 40 that is 60 by 20 is probed at
    // 130, 50.
    const runtime::Rectangle place = target.getBounds(engine->stage().get());
    DisplayObject* hit =
        engine->stage()->hitTest(runtime::Point(place.x + place.width / 2, place.y + place.height / 2), true);
    if (!hit) return false;
    for (const DisplayObject* o = hit; o; o = o->parent())
        if (o == &target) return false;
    // The hit is neither the target nor inside it. It still covers the target only from another
    // window; a neighbour in the same window does not count.
    return windowOf(*hit) != windowOf(target);
}

DisplayObject* bottomButton(DisplayObject& root, int32_t number) {
    return HeadlessTap::findNamed(&root, GameBase::Main::view::MainView::BOTTOM_BUTTON + std::to_string(number));
}

DisplayObject* homeButton(DisplayObject& root, int32_t id) {
    using Module::mainpage::view::MainBtn;
    return HeadlessTap::find(&root, [&](DisplayObject& object) {
        auto* home = dynamic_cast<MainBtn*>(&object);
        return home && home->vo().isMap() && home->vo().get("id").toInt() == id;
    });
}

DisplayObject* homeButtonInView(DisplayObject& root, int32_t id) {
    using Module::mainpage::view::MainBtnList;
    auto* button = homeButton(root, id);
    auto* grid = dynamic_cast<MainBtnList*>(
        HeadlessTap::find(&root, [](DisplayObject& o) { return dynamic_cast<MainBtnList*>(&o) != nullptr; }));
    if (!button || !grid || !button->stage()) return nullptr;
    const auto* view = grid->clipRect();
    const auto place = button->getBounds(grid);
    // Without a clip rectangle the button counts as in view. Otherwise both edges must fit with
    // one unit of slack: in a view from 0 to 400, a button from 320 to 400.5 passes and one from
    // 350 to 430 does not.
    if (!view || (place.y >= view->y - 1 && place.y + place.height <= view->y + view->height + 1)) return button;
    // The grid moves by cell index, and the button may be the cell or its direct child. Null is
    // returned even after the move, so a later call has to find the button in view.
    const auto cells = grid->getCells();
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].get() == button || (cells[i] && button->parent() == cells[i].get()))
            grid->moveTo(static_cast<int32_t>(i));
    return nullptr;
}

DisplayObject* tabButton(DisplayObject& root, int32_t page) {
    return HeadlessTap::find(&root, [&](DisplayObject& object) {
        auto* tab = dynamic_cast<GameBase::Main::view::components::TabCell*>(&object);
        return tab && tab->data() && tab->data()->key == page;
    });
}

bool pageShown(int32_t page) {
    if (!MainContent::exists() || MainContent::lock()) return false;
    auto* current = MainContent::getInstance().current();
    return current && current->key() == page && current->stage();
}

bool pictureNow() {
    using Module::mainpage::view::MainpageView;
    if (!MainContent::exists()) return true;
    auto* page = dynamic_cast<MainpageView*>(MainContent::getInstance().current());
    // Another page, or a home page that is not pulsing, has no frame to wait for. With a B_RANK of
    // 20, say, the counter waited for below would be 11.
    if (!page || !page->stage() || !page->blinking()) return true;
    // The frame just drawn was the pulse's height (the clock counts on after drawing).
    return page->blickCounter() == MainpageView::B_RANK / 2 + 1;
}

bool settled() {
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    return !ModuleLoadQueue::moduleLoading() && ModuleLoadQueue::waitingBatches() == 0;
}

bool windowShown(int32_t key) {
    using GameBase::WindowMgr::view::PopContainer;
    if (PopContainer::lock()) return false;
    const PopContainer* window = GameBase::WindowMgr::model::PopManager::getInstance().getPopUpContainer(key);
    return window && window->isPop() && window->stage();
}

VisitStop lockedStop(const char* name, int32_t homeButton, int32_t sys) {
    using Module::mainpage::controller::MainpageMrg;
    return {.name = name,
            .via = "home",
            .button = [homeButton, sys](DisplayObject& root) -> DisplayObject* {
                // Once the feature is open there is no lock to show, so there is no button. The
                // lambdas copy their values because they outlive this call.
                return MainpageMrg::checkOpen(sys) ? nullptr : homeButtonInView(root, homeButton);
            },
            .reached =
                [sys] {
                    // Without a rule the stop does not count as reached. The description and the
                    // tail must stand joined in one text field.
                    auto rule = MainpageMrg::openVo(sys);
                    return rule && textShown(rule->enopen_des + Config::LanguageConfig::Get(
                                                                    GameBase::GameMain::Model::EntryMgr::LOCKED_TIP_TEXT));
                },
            .accounts = ANY_ROLE,
            .walk = Walk::Opens,
            .feature = sys,
            .locked = true};
}

std::string levelRefusal(const VisitStop& stop) {
    using Module::mainpage::controller::MainpageMrg;
    // The stop itself is checked before its `via` stops, so its own feature is named first.
    for (const VisitStop* on = &stop; on; on = on->via.empty() ? nullptr : VisitStops::named(on->via)) {
        // Skips a state that fits: open for an ordinary stop, closed for a lock's stop. Closed
        // with `locked` false, or open with `locked` true, compares equal and goes on to the
        // refusal.
        if (on->feature == 0 || MainpageMrg::checkOpen(on->feature) != on->locked) continue;
        const auto rule = MainpageMrg::openVo(on->feature);
        const std::string level = rule ? std::to_string(rule->lv) : "?";
        const std::string role = "the role is level " + std::to_string(Config::AccountInfo::level);
        if (on->locked)
            return "shows the lock of feature " + std::to_string(on->feature) +
                   ", which the role has opened (it opens at level " + level + ", " + role + ")";
        return (on == &stop ? std::string("its") : "the feature of its way (\"" + on->name + "\"),") + " feature (" +
               std::to_string(on->feature) + ") opens at level " + level + " and " + role +
               (rule ? " (" + rule->enopen_des + ")" : "");
    }
    return {};
}

bool textShown(std::string_view text) {
    engine::core::Engine* engine = engine::core::Engine::current();
    if (!engine || !engine->stage()) return false;
    // An object's own flags do not show that a parent is hidden, so its ancestors are checked too.
    const auto shown = [](const DisplayObject& object) {
        for (const DisplayObject* o = &object; o; o = o->parent())
            if (!o->visible() || o->alpha() <= 0) return false;
        return true;
    };
    return HeadlessTap::find(engine->stage().get(), [&](DisplayObject& object) {
        auto* field = dynamic_cast<engine::text::TextField*>(&object);
        return field && field->text().find(text) != std::string::npos && shown(object);
    }) != nullptr;
}

}  // namespace tour
