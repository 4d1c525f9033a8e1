#pragma once
// A row (or column) of equal tabs made from text labels. Each tab is a nine-slice
// button skinned from a tab style; one tab at a time shows the selected skin
// and white text. A touch that ends on a tab selects it and raises
// "TabBarItemClick" with the tab's label position and text.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::events {
class TouchEvent;
}

namespace common::uiComponents {

class Scale9Button;
class Scale9Textures;

class TabBarEvent : public engine::events::Event {
public:
    static constexpr const char* TabBarItemClick = "TabBarItemClick";

    TabBarEvent(const std::string& type, int32_t index, runtime::Value data = runtime::Value::null(),
                bool bubbles = true)
        : Event(type, bubbles, std::move(data)), _index(index) {}

    int32_t index() const { return _index; }
    std::shared_ptr<TabBarEvent> clone() const { return std::make_shared<TabBarEvent>(type(), _index, data(), bubbles()); }
    std::string toString() const override { return "TabBarEvent"; }

private:
    int32_t _index;
};

class TabBar : public engine::display::Sprite {
public:
    static constexpr const char* VERTICAL = "vertical";
    static constexpr const char* HORIZON = "horizontal";
    static constexpr uint32_t SELECTED_COLOR = 16777215;
    static constexpr uint32_t DESELECTED_COLOR = 2497806;

    struct Style {
        std::string name;
        std::string upSkin;
        std::string downSkin;
        std::string selectedUpSkin;
        runtime::Rectangle rect;
    };

    TabBar();
    ~TabBar() override;

    // The size the tabs are laid out in; set before the labels.
    double width() const { return _width; }
    void setWidth(double value) override { _width = value; }
    double height() const { return _height; }
    void setHeight(double value) override { _height = value; }

    static Style defaultStyle();
    // A name the sheet lacks gives the default style; tabs made earlier keep
    // their skins.
    void setStyle(const std::string& name);
    const Style& currentStyle() const { return _currentStyle; }

    // Makes the tabs (empty labels make none) and lays them out.
    void setLabels(const std::vector<std::string>& labels);
    const std::vector<std::string>& labels() const { return _labels; }
    // A label position: the tab made from that label is highlighted.
    int32_t selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int32_t value);

    int32_t gap() const { return _gap; }
    void setGap(int32_t value) { _gap = value; }
    uint32_t color() const { return _color; }
    void setColor(uint32_t value) { _color = value; }
    const std::string& direction() const { return _direction; }
    void setDirection(const std::string& value) { _direction = value; }
    const std::string& fontName() const { return _fontName; }
    void setFontName(const std::string& value) { _fontName = value; }
    int32_t fontSize() const { return _fontSize; }
    void setFontSize(int32_t value) { _fontSize = value; }
    bool enabled() const { return touchable(); }
    void setEnabled(bool value) { setTouchable(value); }

    // The tab made from the label at that position, or null.
    Scale9Button* getBtn(int32_t index) const;
    // Takes the tab off the bar; the other tabs do not move.
    void delBtn(int32_t index);
    void setGray(int32_t index);
    void cancelGray(int32_t index);
    void destory();

    std::string className() const override { return "TabBar"; }

private:
    struct Tab {
        std::shared_ptr<Scale9Button> button;
        int32_t labelIndex;
        runtime::Subscription touch;
    };

    void initTexture();
    void createBtns();
    void layout();
    void onTouchHandle(engine::events::TouchEvent* event, Scale9Button* button);
    Tab* tabFor(int32_t labelIndex);

    std::vector<Tab> _btns;
    std::vector<std::string> _labels;
    int32_t _selectedIndex = -1;
    int32_t _gap = 2;
    uint32_t _color = 0;
    std::string _direction = HORIZON;
    std::string _fontName = "Verdana";
    int32_t _fontSize = 12;
    double _width = std::numeric_limits<double>::quiet_NaN();
    double _height = std::numeric_limits<double>::quiet_NaN();
    Style _currentStyle;
    std::shared_ptr<Scale9Textures> upState;
    std::shared_ptr<Scale9Textures> downState;
    std::shared_ptr<Scale9Textures> selectedState;
};

}  // namespace common::uiComponents
