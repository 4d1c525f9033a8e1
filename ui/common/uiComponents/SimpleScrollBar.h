#pragma once
// A passive vertical bar whose thumb length and place show the visible part of
// the content; it shrinks the thumb against either end when the content is
// pulled past it. Skinned by the "ScrollBar" style; takes no touches.
#include <memory>

#include "display/display/Sprite.h"

namespace common::uiComponents {

class Scale9Image;
namespace manager::style {
class ScrollBarStyle;
}

class SimpleScrollBar : public engine::display::Sprite {
public:
    static constexpr double MIN_THUMB = 28;

    SimpleScrollBar();
    ~SimpleScrollBar() override;

    virtual void setDefaultStyle();
    virtual void drawBackground();
    virtual void setPosition(double value);
    virtual double position() const;
    virtual void setSliderHeight(double value);
    virtual double sliderHeight() const;
    // Clamps the thumb into the bar and flattens.
    virtual void layout();

    double height() const;
    void setHeight(double value) override;

    Scale9Image* slider() const { return _slider.get(); }
    std::string className() const override { return "SimpleScrollBar"; }

private:
    std::shared_ptr<manager::style::ScrollBarStyle> _currentStyle;
    std::shared_ptr<Scale9Image> _slider;
    std::shared_ptr<Scale9Image> _backGroundImage;
    double _setSliderHeight = 0;
};

}  // namespace common::uiComponents
