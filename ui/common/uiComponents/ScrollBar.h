#pragma once
// A passive bar: a nine-slice track and thumb skinned from a "ScrollBar" style,
// showing a scroll position against the content extent. Takes no touches.
#include <cstdint>
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/geom/Rectangle.h"

namespace common::uiComponents {

class Scale9Image;
namespace manager::style {
class ScrollBarStyle;
}

// Skins or reskins a bar's thumb and track from its style (a texture the atlas
// lacks leaves that part as it was, with a trace line) and places them: the track
// at the back, the thumb at the style's left padding; neither takes touches.
void skinBar(engine::display::Sprite& bar, std::shared_ptr<Scale9Image>& thumb, std::shared_ptr<Scale9Image>& track,
             const manager::style::ScrollBarStyle& style);

class ScrollBar : public engine::display::Sprite {
public:
    static constexpr const char* VERTICAL = "vertical";
    static constexpr const char* HORIZON = "horizon";

    ScrollBar();
    ~ScrollBar() override;

    virtual void drawBackground();
    // A name the sheet lacks falls back to the default style.
    virtual void setStyle(const std::string& styleName);
    // Fetched from the sheet each time; null while the sheet has none.
    virtual std::shared_ptr<manager::style::ScrollBarStyle> defaultStyle();
    virtual int32_t minScrollPosition() const { return _minScrollPosition; }
    virtual void setMinScrollPosition(int32_t value) { _minScrollPosition = value; }
    virtual int32_t maxScrollPosition() const { return _maxScrollPosition; }
    virtual void setMaxScrollPosition(int32_t value);
    virtual int32_t scrollValue() const { return _scrollPosition; }
    virtual void setScrollValue(int32_t value);
    virtual const std::string& direct() const { return _direct; }
    virtual void setDirect(const std::string& value) { _direct = value; }
    // Sizes the thumb to the view's share of the content and places it.
    virtual void layout();

    double width() const;
    void setWidth(double value) override;
    double height() const;
    void setHeight(double value) override;
    void dispose() override;

    Scale9Image* slider() const { return _slider.get(); }
    Scale9Image* track() const { return _backGroundImage.get(); }
    std::string className() const override { return "ScrollBar"; }

private:
    int32_t _minScrollPosition = 0;
    int32_t _maxScrollPosition = 0;
    int32_t _scrollPosition = 0;
    std::string _direct;
    std::shared_ptr<Scale9Image> _slider;
    std::shared_ptr<Scale9Image> _backGroundImage;
    std::shared_ptr<manager::style::ScrollBarStyle> _currentStyle;
};

}  // namespace common::uiComponents
