/*
 * Builds a bar of equal tabs from text labels and keeps one of them highlighted. setStyle chooses
 * skin names and builds the three shared skins, setLabels turns labels into buttons, and layout
 * sizes them and reapplies the selection. Skins must therefore exist before labels are set,
 * because the constructor fills in only the style's names. Tabs are found by the position of their
 * label, not by their place in _btns. A tap passes through onTouchHandle, which selects first and
 * then raises the bar's own event.
 */
#include "ui/common/uiComponents/TabBar.h"

#include <cmath>

#include "display/events/Tap.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "platform/runtime/lang/Convert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/style/TabBarStyle.h"

namespace common::uiComponents {

TabBar::TabBar() : _currentStyle(defaultStyle()) { setTouchable(true); }

TabBar::~TabBar() {
    // The tap listeners hold a raw pointer to this bar, so they are cancelled in case a button
    // outlives it.
    for (Tab& tab : _btns) tab.touch.cancel();
}

TabBar::Style TabBar::defaultStyle() {
    // The sheet's default names no grid: tabs stretch the whole skin.
    return {"TabBarNo", "TabBar_upSkin", "TabBar_downSkin", "TabBar_selectSkin", runtime::Rectangle(0, 0, 0, 0)};
}

void TabBar::setStyle(const std::string& name) {
    // Before any skin exists the default's name must still build them.
    if (_currentStyle.name == name && upState) return;
    // An unknown name stores the default's name, so asking for that unknown name again rebuilds
    // the skins.
    if (auto record = manager::CssManager::getStyleAs<manager::style::TabBarStyle>(name))
        _currentStyle = {record->name, record->upSkin, record->downSkin, record->selectedUpSkin, record->rect};
    else
        _currentStyle = defaultStyle();
    initTexture();
}

void TabBar::initTexture() {
    auto& textures = manager::TextureManager::instance();
    upState = std::make_shared<Scale9Textures>(textures.getUiTexture(_currentStyle.upSkin), _currentStyle.rect);
    downState = std::make_shared<Scale9Textures>(textures.getUiTexture(_currentStyle.downSkin), _currentStyle.rect);
    selectedState =
        std::make_shared<Scale9Textures>(textures.getUiTexture(_currentStyle.selectedUpSkin), _currentStyle.rect);
}

void TabBar::setLabels(const std::vector<std::string>& labels) {
    _labels = labels;
    createBtns();
}

void TabBar::createBtns() {
    if (_labels.empty()) return;
    for (size_t i = 0; i < _labels.size(); ++i) {
        // A skipped label still uses up its position: labels A, empty, C give two tabs with label
        // indexes 0 and 2.
        if (_labels[i].empty()) continue;
        auto button = std::make_shared<Scale9Button>(upState, _labels[i], downState);
        button->setSelectedState(selectedState);
        button->setFontBold(true);
        button->setFontName(_fontName);
        button->setFontSize(_fontSize);
        // This colour lasts until a tab is first selected; from then on setSelectedIndex switches
        // it between the two fixed colours.
        button->setFontColor(_color);
        button->setSelected(false);
        button->setIsFilter(false);
        Scale9Button* target = button.get();
        auto touch = engine::events::onTap(
            *button, [this, target](engine::events::TouchEvent& e) { onTouchHandle(&e, target); });
        _btns.push_back({button, static_cast<int32_t>(i), touch});
        addChild(button);
    }
    layout();
}

void TabBar::layout() {
    if (_btns.empty()) return;
    // Counts the tabs made, not the labels, so empty labels take no room.
    double n = static_cast<double>(_btns.size());
    double width = runtime::toInt32(_width);
    double height = runtime::toInt32(_height);
    double gap = _gap;
    bool horizontal = _direction == HORIZON;
    if (horizontal || _direction == VERTICAL) {
        // Rounds to the nearest whole size. Three tabs in a width of 300 with gap 2 get (300 - 4)
        // / 3 = 98.67, so 99 each, at x 0, 101 and 202; the last one ends at 301.
        double w = horizontal ? std::floor((width - gap * (n - 1)) / n + 0.5) : width;
        double h = horizontal ? height : std::floor((height - gap * (n - 1)) / n + 0.5);
        double x = 0, y = 0;
        for (Tab& tab : _btns) {
            tab.button->setX(x);
            tab.button->setY(y);
            tab.button->setWidth(w);
            tab.button->setHeight(h);
            if (horizontal)
                x += w + gap;
            else
                y += h + gap;
        }
    }
    // The index may have been set before its tab existed, so it is applied again to highlight the
    // new button.
    setSelectedIndex(_selectedIndex);
}

TabBar::Tab* TabBar::tabFor(int32_t labelIndex) {
    for (Tab& tab : _btns)
        if (tab.labelIndex == labelIndex) return &tab;
    return nullptr;
}

Scale9Button* TabBar::getBtn(int32_t index) const {
    for (const Tab& tab : _btns)
        if (tab.labelIndex == index) return tab.button.get();
    return nullptr;
}

// Clears the old tab before marking the new one. The order matters when both are the same, as in
// the call from layout: the other way round would leave the tab unselected. A value with no tab,
// such as -1, is stored and leaves nothing highlighted. No event is raised here.
void TabBar::setSelectedIndex(int32_t value) {
    if (Tab* old = tabFor(_selectedIndex)) {
        old->button->setSelected(false);
        old->button->setFontColor(DESELECTED_COLOR);
    }
    _selectedIndex = value;
    if (Tab* now = tabFor(_selectedIndex)) {
        now->button->setSelected(true);
        now->button->setFontColor(SELECTED_COLOR);
    }
}

void TabBar::onTouchHandle(engine::events::TouchEvent* event, Scale9Button* button) {
    int32_t index = -1;
    for (const Tab& tab : _btns)
        if (tab.button.get() == button) index = tab.labelIndex;
    std::string text = button->text();
    // Selection changes before the event goes out, so listeners already read the new
    // selectedIndex. Tapping the selected tab raises the event again.
    setSelectedIndex(index);
    TabBarEvent click(TabBarEvent::TabBarItemClick, index, runtime::Value(text), true);
    dispatchEvent(&click);
    event->stopImmediatePropagation();
}

void TabBar::delBtn(int32_t index) {
    Tab* tab = tabFor(index);
    if (!tab) return;
    // The other tabs keep their label indexes, so indexes held by callers still name the same
    // labels.
    removeChild(tab->button.get());
    tab->touch.cancel();
}

void TabBar::setGray(int32_t index) {
    if (Tab* tab = tabFor(index)) tab->button->setEnabled(false);
}

void TabBar::cancelGray(int32_t index) {
    if (Tab* tab = tabFor(index)) tab->button->setEnabled(true);
}

void TabBar::destory() {
    // The skins' textures are regions of the UI atlas: the atlas keeps them.
    upState.reset();
    downState.reset();
    selectedState.reset();
    _labels.clear();
    for (auto it = _btns.rbegin(); it != _btns.rend(); ++it) {
        // The listener is detached before its button is torn down.
        it->touch.cancel();
        it->button->destory();
    }
}

}  // namespace common::uiComponents
