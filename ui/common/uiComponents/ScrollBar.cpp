/*
 * Builds the bar from two nine-slice images and keeps the thumb in step with the scroll numbers. A
 * style goes through drawBackground() and skinBar() to the images, and the setters for extent and
 * position store their value and run layout(). The bar has no size of its own: width and height
 * are those of the track, or 0 while there is none. layout() ends by flattening, so the cached
 * drawing picks up the change.
 */
#include "ui/common/uiComponents/ScrollBar.h"

#include <cmath>

#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/style/ScrollBarStyle.h"

namespace common::uiComponents {

namespace {

// A skin the atlas lacks leaves that part as it was.
std::shared_ptr<Scale9Textures> skin(const std::string& name, const runtime::Rectangle& grid) {
    auto texture = manager::TextureManager::instance().getUiTexture(name);
    if (!texture) return nullptr;
    return std::make_shared<Scale9Textures>(texture, grid);
}

}  // namespace

// An existing image is kept and only given new textures, so it stays in its parent. readjustSize()
// then returns it to the skin's natural size, which drops a width or height set earlier: size the
// bar after styling it.
static void reskin(std::shared_ptr<Scale9Image>& image, const std::string& name, const runtime::Rectangle& grid) {
    auto textures = skin(name, grid);
    if (!textures) return;
    if (image)
        image->setTextures(std::move(textures));
    else
        image = std::make_shared<Scale9Image>(std::move(textures), 1);
    image->readjustSize();
}

void skinBar(engine::display::Sprite& bar, std::shared_ptr<Scale9Image>& thumb, std::shared_ptr<Scale9Image>& track,
             const manager::style::ScrollBarStyle& style) {
    reskin(thumb, style.thumbUpSkin, style.thumbRect);
    reskin(track, style.trackUpSkin, style.trackRect);
    if (track) {
        track->setTouchable(false);
        track->setX(0);
        track->setY(0);
        bar.addChildAt(track, 0);
    }
    if (thumb) {
        thumb->setX(style.paddingLeft);
        thumb->setY(0);
        thumb->setTouchable(false);
        bar.addChild(thumb);
    }
}

// Virtual calls made here run this class's own versions, so a subclass that overrides
// defaultStyle() or drawBackground() has to apply its own after construction.
ScrollBar::ScrollBar() {
    setTouchable(false);
    _currentStyle = defaultStyle();
    drawBackground();
}

ScrollBar::~ScrollBar() = default;

std::shared_ptr<manager::style::ScrollBarStyle> ScrollBar::defaultStyle() {
    return manager::CssManager::getStyleAs<manager::style::ScrollBarStyle>("ScrollBar");
}

void ScrollBar::setStyle(const std::string& styleName) {
    auto style = manager::CssManager::getStyleAs<manager::style::ScrollBarStyle>(styleName);
    _currentStyle = style ? style : defaultStyle();
    drawBackground();
}

void ScrollBar::drawBackground() {
    if (!_currentStyle) return;
    skinBar(*this, _slider, _backGroundImage, *_currentStyle);
    layout();
}

void ScrollBar::setMaxScrollPosition(int32_t value) {
    _maxScrollPosition = value;
    layout();
}

void ScrollBar::setScrollValue(int32_t value) {
    _scrollPosition = value;
    layout();
}

void ScrollBar::layout() {
    double h = height();
    // Nothing to stand for yet: the thumb keeps its place.
    if (_slider && _maxScrollPosition > 0 && h > 0) {
        double m = _maxScrollPosition;
        // The thumb takes the same share of the track as the track does of the content: height 200
        // and extent 800 give 50. Position 300 puts it at 75; position 790 would give 197, so it
        // is held at 200 - 50 = 150.
        double thumb = h * h / m;
        _slider->setHeight(thumb);
        double y = std::trunc(_scrollPosition / m * h);
        if (y < 0)
            y = 0;
        else if (y + thumb > h)
            y = h - thumb;
        _slider->setY(y);
    }
    flatten();
}

double ScrollBar::width() const { return _backGroundImage ? _backGroundImage->width() : 0; }

void ScrollBar::setWidth(double value) {
    if (!_backGroundImage || value == width()) return;
    _backGroundImage->setWidth(value);
    // The thumb stays 2 narrower than the track.
    if (_slider) _slider->setWidth(value - 2);
}

double ScrollBar::height() const { return _backGroundImage ? _backGroundImage->height() : 0; }

// Resizes the track alone; the thumb's height and place are derived from it in layout().
void ScrollBar::setHeight(double value) {
    if (!_backGroundImage || value == height()) return;
    _backGroundImage->setHeight(value);
}

// With the images released, width() and height() give 0 and layout() skips the thumb.
void ScrollBar::dispose() {
    Sprite::dispose();
    if (_slider && _slider->parent() == this) removeChild(_slider.get());
    if (_backGroundImage && _backGroundImage->parent() == this) removeChild(_backGroundImage.get());
    _slider.reset();
    _backGroundImage.reset();
}

}  // namespace common::uiComponents
