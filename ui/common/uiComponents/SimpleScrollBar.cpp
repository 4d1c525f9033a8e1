/*
 * Turns a position and a thumb length into the thumb's place inside the bar. The length asked for
 * is kept in _setSliderHeight, apart from the thumb's drawn height, so a thumb shortened at an end
 * regains its full length afterwards. The setters finish in layout(), which clamps the thumb and
 * flattens the sprite again.
 */
#include "ui/common/uiComponents/SimpleScrollBar.h"

#include <algorithm>

#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/ScrollBar.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/style/ScrollBarStyle.h"

namespace common::uiComponents {

SimpleScrollBar::SimpleScrollBar() {
    setTouchable(false);
    setDefaultStyle();
    drawBackground();
    _setSliderHeight = _slider ? _slider->height() : 0;
}

SimpleScrollBar::~SimpleScrollBar() = default;

void SimpleScrollBar::setDefaultStyle() {
    _currentStyle = manager::CssManager::getStyleAs<manager::style::ScrollBarStyle>("ScrollBar");
}

void SimpleScrollBar::drawBackground() {
    if (!_currentStyle) return;
    skinBar(*this, _slider, _backGroundImage, *_currentStyle);
    layout();
}

double SimpleScrollBar::height() const { return _backGroundImage ? _backGroundImage->height() : 0; }

void SimpleScrollBar::setHeight(double value) {
    if (_backGroundImage) _backGroundImage->setHeight(value);
    layout();
}

double SimpleScrollBar::sliderHeight() const { return _slider ? _slider->height() : 0; }

void SimpleScrollBar::setSliderHeight(double value) {
    _setSliderHeight = std::max(value, MIN_THUMB);
    if (_slider) _slider->setHeight(_setSliderHeight);
    layout();
}

double SimpleScrollBar::position() const { return _slider ? _slider->y() : 0; }

void SimpleScrollBar::setPosition(double d) {
    if (!_slider) return;
    // With a bar of 300 and a thumb of 60, d = 100 just moves the thumb; d = 250 leaves it 50 long
    // at 250; d = 280 leaves room for 20, so nothing changes; d = -20 shortens it to 40 at the
    // top.
    double c = height(), b = _setSliderHeight;
    if (d + b >= c && d <= c) {
        double h = c - d;
        // Too little room left: the thumb stays as it was.
        if (h > MIN_THUMB) {
            _slider->setY(d);
            _slider->setHeight(h);
        }
    } else if (d > 0) {
        _slider->setY(d);
        _slider->setHeight(b);
    } else {
        _slider->setHeight(std::max(b + d, MIN_THUMB));
        _slider->setY(0);
    }
    layout();
}

void SimpleScrollBar::layout() {
    if (_slider) {
        if (_slider->y() < 0)
            _slider->setY(0);
        else if (_slider->y() + _slider->height() > height())
            _slider->setY(height() - _slider->height());
    }
    flatten();
}

}  // namespace common::uiComponents
