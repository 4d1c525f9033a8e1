// The "back" stop: closes what is on top, as a player's back tap would, so a
// tour goes on from a window or page to the next stop. On top is an open alert
// (its refusing button), else a pop-up on the tips or top layer (its close
// button, its one button, or the pop-up itself where a tap anywhere closes it;
// a row of cards in one pop-up has closed one once the next shows), else the
// newest window over the main view (its close, return or refusing button), else
// a dialog the page laid over itself (its refusing button), else the content
// area's title-bar button on a page it shows: a return button leaves the page,
// a confirming one (the settings page's head panel) closes the page's panel. On
// the bare home page there is nothing to close: the stop has come.
// The "backkey" stop presses the device's back key instead: the key asks
// whether to leave the game (answered by the run's alert answers) and what is
// on top stays.
#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/MainScreenStops.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/lang/Trace.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace tour {

namespace {

using engine::display::DisplayObject;
using GameBase::Main::view::MainContent;
using GameBase::WindowMgr::model::PopManager;
using GameBase::WindowMgr::view::PopContainer;
using common::uiComponents::Alert;

// What the last look found on top, so the stop knows when it has gone.
struct Top {
    std::weak_ptr<Alert> alert;
    // An alert was on top: once it has gone, the window or page under it may be off the stage.
    bool alerted = false;
    // Followed only while it is on its layer.
    const DisplayObject* tip = nullptr;
    // The tip's texts: a row of cards (the summon's share cards) shows the next in the same tip.
    std::string tipTexts;
    const PopContainer* window = nullptr;
    int32_t page = 0;
    // A dialog the page laid over itself (its refusing button) was on top.
    bool dialog = false;
    // The page's title-bar button style at the tap: a confirming style leaves
    // the page where it is and changes the style back once the page took it.
    int32_t style = 0;
};

// Windows and pages name their closing buttons in many ways ("returnBtn",
// "_N_btn_close_1", "_N_BitmapEx_back", the cave grid's "_N_bitmap_fh"); a name
// part says it ("fh", "fanhui": return, "gb", "guanbi": close; the purchase tip's "cancelBtn").
bool closingName(const std::string& name) {
    std::istringstream parts(name);
    for (std::string part; std::getline(parts, part, '_');) {
        std::transform(part.begin(), part.end(), part.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const char* word :
             {"close", "back", "return", "closebtn", "returnbtn", "backbtn", "cancelbtn", "fh", "fanhui", "gb",
              "guanbi", "guanbibtn"})
            if (part == word) return true;
    }
    return false;
}

bool refusingName(const std::string& name) {
    std::istringstream parts(name);
    for (std::string part; std::getline(parts, part, '_');) {
        std::transform(part.begin(), part.end(), part.begin(), [](unsigned char c) { return std::tolower(c); });
        if (part == "no" || part == "cancel") return true;
    }
    return false;
}

bool tappable(const DisplayObject& object) {
    if (!object.stage()) return false;
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

bool buttonName(const std::string& name) {
    std::string lower(name.size(), ' ');
    std::transform(name.begin(), name.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("btn") != std::string::npos || lower.find("button") != std::string::npos;
}

// A closing name on a button first: "_N_bitmap_back" is as often a background
// under the window's "_N_btn_close" as a return control of its own.
DisplayObject* closingButton(DisplayObject* within) {
    if (DisplayObject* button = HeadlessTap::find(
            within, [](DisplayObject& o) { return closingName(o.name()) && buttonName(o.name()) && tappable(o); }))
        return button;
    // A form or a confirmation is closed by its refusing button ("_N_btn_no").
    if (DisplayObject* button = HeadlessTap::find(
            within, [](DisplayObject& o) { return refusingName(o.name()) && buttonName(o.name()) && tappable(o); }))
        return button;
    if (DisplayObject* named = HeadlessTap::find(within, [](DisplayObject& o) { return closingName(o.name()) && tappable(o); }))
        return named;
    // A button named by its place only ("_btn", the award box's) says it by its caption.
    return HeadlessTap::find(within, [](DisplayObject& o) {
        auto* button = dynamic_cast<common::uiComponents::Scale9Button*>(&o);
        return button && tappable(o) && (button->text() == "关闭" || button->text() == "返回");
    });
}

// A tip's one button (an award tip's "确定"), or null when it has none or several.
DisplayObject* onlyButton(DisplayObject* tip) {
    DisplayObject* only = nullptr;
    int32_t buttons = 0;
    HeadlessTap::find(tip, [&](DisplayObject& o) {
        if (dynamic_cast<common::uiComponents::Scale9Button*>(&o) && tappable(o)) only = &o, ++buttons;
        return false;
    });
    return buttons == 1 ? only : nullptr;
}

// The pop-up on top of the tips layer, then of the top layer: a child that
// takes a tap at its middle (a banner sliding by takes none).
DisplayObject* topTip() {
    using GameBase::LayerMgr::LayerMgr;
    for (const auto& layer : {LayerMgr::TipsLayer, LayerMgr::TopLayer}) {
        if (!layer || !layer->stage() || !layer->visible()) continue;
        for (int32_t i = layer->numChildren() - 1; i >= 0; --i) {
            DisplayObject* child = layer->getChildAt(i);
            if (!child || !tappable(*child) || !child->touchable()) continue;
            const runtime::Rectangle place = child->getBounds(child);
            if (place.width <= 0 || place.height <= 0) continue;
            if (child->hitTest(runtime::Point(place.x + place.width / 2, place.y + place.height / 2), true))
                return child;
        }
    }
    return nullptr;
}

bool onTipLayer(const DisplayObject* tip) {
    using GameBase::LayerMgr::LayerMgr;
    for (const auto& layer : {LayerMgr::TipsLayer, LayerMgr::TopLayer}) {
        if (!layer) continue;
        for (int32_t i = 0; i < layer->numChildren(); ++i)
            if (layer->getChildAt(i) == tip) return tip->visible();
    }
    return false;
}

// The texts shown within `object`, in order.
std::string textsOf(const DisplayObject& object) {
    std::string texts;
    HeadlessTap::find(const_cast<DisplayObject*>(&object), [&](DisplayObject& o) {
        auto* field = dynamic_cast<engine::text::TextField*>(&o);
        if (field && tappable(o)) texts += field->text() + '\n';
        return false;
    });
    return texts;
}

const PopContainer* topWindow() {
    const auto& open = PopManager::getInstance().popupList();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->isPop() && (*it)->stage() && (*it)->key() != GameBase::WindowMgr::model::PopKey::MAINVIEW)
            return *it;
    return nullptr;
}

std::shared_ptr<Alert> topAlert() {
    const auto& open = Alert::openAlerts();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (*it && (*it)->stage()) return *it;
    return nullptr;
}

// Neither `object` nor what holds it is faded out.
bool seen(const DisplayObject& object) {
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (o->alpha() <= 0) return false;
    return true;
}

// The refusing button of a dialog a page lays over itself: back closes the
// dialog, and the page stays.
DisplayObject* pageDialog(DisplayObject& page) {
    return HeadlessTap::find(
        &page, [](DisplayObject& o) { return refusingName(o.name()) && buttonName(o.name()) && tappable(o) && seen(o); });
}

DisplayObject* findTop(Top& top) {
    top = Top();
    if (auto alert = topAlert()) {
        top.alert = alert;
        top.alerted = true;
        const auto& buttons = alert->buttons();
        for (const char* refusal : {"NO", "CANCEL", "OK"})
            for (const auto& button : buttons)
                if (button && button->name() == refusal) return button.get();
        return buttons.empty() ? nullptr : buttons.back().get();
    }
    if (DisplayObject* tip = topTip()) {
        top.tip = tip;
        top.tipTexts = textsOf(*tip);
        DisplayObject* close = closingButton(tip);
        if (!close) close = onlyButton(tip);
        return close ? close : tip;
    }
    if (const PopContainer* window = topWindow()) {
        top.window = window;
        return closingButton(const_cast<PopContainer*>(window));
    }
    if (!MainContent::exists()) return nullptr;
    auto& content = MainContent::getInstance();
    if (!content.current()) return nullptr;
    top.page = content.current()->key();
    top.style = content.current()->btnStyle();
    if (DisplayObject* refusal = pageDialog(*content.current())) {
        top.dialog = true;
        return refusal;
    }
    DisplayObject* button = HeadlessTap::findNamed(&content, MainContent::BTN_RETURN);
    return button && tappable(*button) ? button : nullptr;
}

bool gone(const Top& top) {
    if (PopContainer::lock() || MainContent::lock()) return false;
    if (top.alerted) {
        auto alert = top.alert.lock();
        if (!alert) return true;
        const auto& open = Alert::openAlerts();
        return std::find(open.begin(), open.end(), alert) == open.end() || !alert->stage();
    }
    if (top.tip) return !onTipLayer(top.tip) || textsOf(*top.tip) != top.tipTexts;
    if (top.window) {
        const auto& open = PopManager::getInstance().popupList();
        return std::find(open.begin(), open.end(), top.window) == open.end() || !top.window->isPop();
    }
    auto* current = MainContent::exists() ? MainContent::getInstance().current() : nullptr;
    if (!current || !current->stage()) return false;
    if (current->key() != top.page) return true;
    if (top.dialog) return !pageDialog(*current);
    using GameBase::Main::view::map::ContentBtnType;
    const bool leaves = top.style == ContentBtnType::BTN_RETURN || top.style == ContentBtnType::BTN_SURE_RETURN;
    return !leaves && current->btnStyle() != top.style;
}

// The home page with nothing over it: back has nowhere to go.
bool bareHome() {
    if (topAlert() || topTip() || topWindow() || !MainContent::exists() || MainContent::lock()) return false;
    auto* current = MainContent::getInstance().current();
    return current && current->key() == GameBase::WindowMgr::model::PopKey::UI_MAIN_PAGE && current->stage();
}

}  // namespace

void addBackKeyStop() {
    struct Press {
        Top top;
        bool taken = false;
        int32_t frames = 0;
    };
    // The question is answered on a later turn of the loop; a next stop's key
    // pressed before that would not be taken.
    constexpr int32_t ANSWER_FRAMES = 3;
    auto state = std::make_shared<Press>();
    VisitStops::add(
        {.name = "backkey",
         .press =
             [state](engine::core::Engine& engine) {
                 const auto& native = engine.nativeStage();
                 if (!native) return false;
                 findTop(state->top);
                 runtime::KeyboardEvent key(runtime::KeyboardEvent::KEY_DOWN, 0, runtime::Keyboard::BACK);
                 native->dispatchInput(key);
                 state->taken = key.isDefaultPrevented();
                 state->frames = 0;
                 if (!state->taken) runtime::trace("tour: nothing took the back key");
                 return true;
             },
         .reached = [state] { return state->taken && ++state->frames > ANSWER_FRAMES && !gone(state->top); },
         .accounts = ANY_ROLE,
         .walk = Walk::Stays});
}

void addBackStop() {
    auto top = std::make_shared<Top>();
    VisitStops::add({.name = "back",
                     .button = [top](DisplayObject&) { return findTop(*top); },
                     .reached = [top] { return gone(*top); },
                     .nothingToClose = bareHome,
                     .accounts = ANY_ROLE});
}

}  // namespace tour
