#include "app/HeadlessVisit.h"

#include <cstdio>
#include <sstream>

#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/GameBase/Main/view/components/TabCell.h"
#include "mainscreen/GameBase/Main/view/components/TabList.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace app {

namespace {

using engine::display::DisplayObject;
using GameBase::Main::view::MainContent;
using GameBase::WindowMgr::model::PopKey;
using Module::mainpage::view::MainBtn;

enum class Button { Bottom, Home, Tab };

struct Stop {
    const char* name;
    Button button;
    // The bottom button's number, the home button's id or the tab's page.
    int32_t id;
    int32_t page;
};

constexpr Stop kStops[] = {
    {"home", Button::Bottom, 1, PopKey::UI_MAIN_PAGE},
    {"equip", Button::Home, MainBtn::ID_EQUIP, PopKey::UI_EQUIP},
    {"compose", Button::Tab, PopKey::UI_EQUIP_COMPOSE, PopKey::UI_EQUIP_COMPOSE},
    {"levelup", Button::Home, MainBtn::ID_HEROES, PopKey::YINGLING_SHENGJI},
};

const Stop* stopNamed(const std::string& name) {
    for (const Stop& stop : kStops)
        if (name == stop.name) return &stop;
    return nullptr;
}

DisplayObject* button(DisplayObject* root, const Stop& stop) {
    switch (stop.button) {
        case Button::Bottom:
            return HeadlessTap::findNamed(root, GameBase::Main::view::MainView::BOTTOM_BUTTON + std::to_string(stop.id));
        case Button::Home:
            return HeadlessTap::find(root, [&](DisplayObject& object) {
                auto* home = dynamic_cast<MainBtn*>(&object);
                return home && home->vo().isMap() && home->vo().get("id").toInt() == stop.id;
            });
        case Button::Tab:
            return HeadlessTap::find(root, [&](DisplayObject& object) {
                auto* tab = dynamic_cast<GameBase::Main::view::components::TabCell*>(&object);
                return tab && tab->data() && tab->data()->key == stop.id;
            });
    }
    return nullptr;
}

bool pageShown(int32_t page) {
    if (!MainContent::exists() || MainContent::lock()) return false;
    auto* current = MainContent::getInstance().current();
    return current && current->key() == page && current->stage();
}

}  // namespace

std::string HeadlessVisit::parse(const std::string& list, std::vector<std::string>& stops) {
    std::istringstream in(list);
    for (std::string name; std::getline(in, name, ',');) {
        if (!stopNamed(name)) return "--visit: no stop \"" + name + "\" (stops: " + stopNames() + ")";
        stops.push_back(name);
    }
    if (stops.empty()) return "--visit needs at least one stop (" + stopNames() + ")";
    return {};
}

std::string HeadlessVisit::stopNames() {
    std::string names;
    for (const Stop& stop : kStops) names += (names.empty() ? "" : ", ") + std::string(stop.name);
    return names;
}

HeadlessVisit::HeadlessVisit(std::vector<std::string> stops) : mStops(std::move(stops)) {}

void HeadlessVisit::afterFrame(engine::core::Engine& engine, const std::function<void(const std::string&)>& shoot) {
    if (done() || mFailed || !engine.stage()) return;
    const std::string& name = mStops[mNext];
    const Stop& stop = *stopNamed(name);
    ++mFrames;
    switch (mStep) {
        case Step::Tap: {
            if (mSwiping) {
                mSwiping = !mTap.swipe(engine, mSwipeFrom.x, mSwipeFrom.y, mSwipeTo.x, mSwipeTo.y);
                break;
            }
            if (!MainContent::exists() || MainContent::lock()) break;
            // A home-page button needs the home page: the bottom bar leads there first.
            const Stop& via = stop.button == Button::Home && !pageShown(PopKey::UI_MAIN_PAGE) ? kStops[0] : stop;
            DisplayObject* target = button(engine.stage().get(), via);
            if (stop.button == Button::Tab && (!target || !target->visible())) swipeTabs(engine);
            if (mTap.tapWhenSettled(engine, target) && &via == &stop) mStep = Step::Page, mFrames = 0;
            break;
        }
        case Step::Page:
            if (pageShown(stop.page)) mStep = Step::Picture, mFrames = 0;
            break;
        case Step::Picture:
            if (mFrames < PICTURE_FRAMES) break;
            shoot(name);
            ++mNext;
            mStep = Step::Tap;
            mFrames = 0;
            return;
    }
    if (mFrames > STOP_FRAMES) {
        std::fprintf(stderr, "velmora: visit \"%s\": %s\n", name.c_str(),
                     mStep == Step::Tap ? "its button did not show" : "its page did not come");
        mFailed = true;
    }
}

void HeadlessVisit::swipeTabs(engine::core::Engine& engine) {
    // A tab past the bar's end is hidden: the bar is swiped leftwards from the
    // last tab in view, once it has stood still a while.
    auto* bar = MainContent::getInstance().tabbar();
    if (!bar || !bar->stage() || mFrames % SWIPE_EVERY != SWIPE_EVERY / 2) return;
    const runtime::Rectangle bounds = bar->getBounds(engine.stage().get());
    using GameBase::Main::view::components::TabCell;
    const double y = bounds.y + bounds.height / 2, right = engine.stage()->stageWidth() - TabCell::WIDTH;
    mSwipeFrom = runtime::Point(right, y);
    mSwipeTo = runtime::Point(right - 3 * TabCell::WIDTH, y);
    mSwiping = true;
}

}  // namespace app
