/*
 * Keeps a list of live weather elements and tops it up by counting frames on the main juggler.
 * start() joins the juggler and starts the elements; stop() and pause() leave it again but keep
 * the list. An element whose flight ends comes back through recycleElement, which passes its
 * picture to the spares and the element to the pool. The generator must be owned by a shared_ptr,
 * because start() calls shared_from_this().
 */
#include "battle/scene/weather/WeatherGenerator.h"

#include <algorithm>

#include "battle/scene/weather/MinorWeatherElement.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace scene::weather {

WeatherGenerator::WeatherGenerator() { mSpares.reserve(RESERVED_SPARES); }

WeatherGenerator::~WeatherGenerator() { mInJuggler.cancel(); }

void WeatherGenerator::setLayer(const std::shared_ptr<engine::display::Sprite>& foreground,
                                const std::shared_ptr<engine::display::Sprite>& background) {
    _foregroundLayer = foreground;
    _backgroundLayer = background;
}

void WeatherGenerator::start() {
    if (auto* juggler = engine::core::Engine::juggler())
        mInJuggler = juggler->add(std::dynamic_pointer_cast<engine::animation::IAnimatable>(shared_from_this()));
    // Walks a copy, so an element that leaves _elementList during the call cannot invalidate the
    // loop.
    for (const auto& element : std::vector(_elementList)) element->start();
}

void WeatherGenerator::stop() {
    mInJuggler.cancel();
    for (const auto& element : std::vector(_elementList)) element->stop();
}

void WeatherGenerator::pause() {
    mInJuggler.cancel();
    for (const auto& element : std::vector(_elementList)) element->pause();
}

// Each element leaves the list before it is stopped and disposed. The juggler subscription is not
// touched, so a generator that is still running goes on counting frames and calling topUp.
void WeatherGenerator::clear() {
    while (!_elementList.empty()) {
        std::shared_ptr<MinorWeatherElement> element = _elementList.front();
        _elementList.erase(_elementList.begin());
        element->stop();
        element->removeFromParent();
        element->dispose();
    }
    for (const auto& picture : mSpares) picture->dispose();
    mSpares.clear();
}

std::shared_ptr<common::uiComponents::BitmapEx> WeatherGenerator::takePicture(const std::string& path) {
    auto it = std::find_if(mSpares.begin(), mSpares.end(), [&](const auto& p) { return p->textureName() == path; });
    if (it == mSpares.end()) return nullptr;
    // The last spare fills the gap, which avoids shifting the others; the order of the spares
    // carries no meaning.
    auto picture = std::move(*it);
    *it = std::move(mSpares.back());
    mSpares.pop_back();
    return picture;
}

void WeatherGenerator::keepPicture(std::shared_ptr<common::uiComponents::BitmapEx> picture) {
    if (picture) mSpares.push_back(std::move(picture));
}

void WeatherGenerator::advanceTime(double) {
    // The count goes on across stop and start: top-ups fall on frames 100, 200 and so on of the
    // total.
    if (++n % TOP_UP_FRAMES != 0) return;
    auto foreground = _foregroundLayer.lock();
    auto background = _backgroundLayer.lock();
    int32_t onForeground = 0, onBackground = 0;
    for (const auto& element : _elementList) {
        auto* parent = element->parent();
        // Without this test an element off any layer would match a layer that is gone, as both
        // pointers would be null.
        if (!parent) continue;
        if (parent == foreground.get()) ++onForeground;
        if (parent == background.get()) ++onBackground;
    }
    topUp(onForeground, onBackground);
}

// The element is cleaned before it enters the pool. The list's own reference goes first, so the
// caller must hold another, as onComplete does.
void WeatherGenerator::recycleElement(const std::shared_ptr<MinorWeatherElement>& element) {
    if (!element) return;
    auto it = std::find(_elementList.begin(), _elementList.end(), element);
    if (it != _elementList.end()) _elementList.erase(it);
    element->removeFromParent();
    element->recycle();
    toPool(element);
}

void WeatherGenerator::show(const std::shared_ptr<MinorWeatherElement>& element,
                            const std::weak_ptr<engine::display::Sprite>& layer) {
    if (auto target = layer.lock()) target->addChild(element);
}

}  // namespace scene::weather
