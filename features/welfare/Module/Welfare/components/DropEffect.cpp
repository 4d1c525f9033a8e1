/*
 * Animates one image falling through a parent container. Each Drop call is one frame: it first
 * uses up a random delay, then moves the image down until it wraps to the top. After stop, the
 * image leaves on reaching the bottom band and dropOver turns true. The parent is a raw pointer
 * and must outlive the effect.
 */
#include "features/welfare/Module/Welfare/components/DropEffect.h"

#include <cmath>

#include "display/display/DisplayObjectContainer.h"
#include "platform/runtime/lang/Random.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::Welfare::components {

DropEffect::DropEffect(engine::display::DisplayObjectContainer* parent, double speed, const std::string& style,
                       int32_t width, int32_t height, double scale)
    : _speed(static_cast<int32_t>(speed)), _parent(parent) {
    _item = std::make_shared<common::uiComponents::Canvas>();
    _item->setStyle(style);
    _item->setWidth(width);
    _item->setHeight(height);
    _item->setScaleX(scale);
    _item->setScaleY(scale);
    _item->setVisible(true);
    if (_parent) _parent->addChild(_item);
    _item->setX(runtime::Random::next() * WIDTH_RANGE);
    _item->setY(START_Y);
    _delay = runtime::Random::next() * MAX_DELAY;
}

DropEffect::~DropEffect() { removeItem(); }

void DropEffect::Drop() {
    if (_counter < _delay) {
        _counter += 1;
        return;
    }
    if (_item->y() >= BOTTOM) {
        _item->setX(runtime::Random::next() * WIDTH_RANGE);
        if (_stopFlag) {
            // An image already taken away has left too: the show must not wait for it.
            _dropOver = true;
            removeItem();
            return;
        }
    }
    // At speed 5, 655 + 5 wraps to 0. Steps of 1 to 20 cannot jump the band from 640 to 660, where
    // a stop is noticed.
    _item->setY(std::fmod(_item->y() + _speed, WRAP));
}

void DropEffect::removeItem() {
    if (_parent && _item && _item->parent() == _parent) _parent->removeChild(_item.get());
}

}  // namespace Module::Welfare::components
