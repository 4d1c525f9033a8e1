#include "battle/scene/weather/CloudGenerator.h"

#include <algorithm>

#include "battle/scene/weather/Cloud.h"
#include "battle/scene/weather/WeatherRandom.h"
#include "display/events/Event.h"
#include "services/common/ObjectPool/ObjectPool.h"

namespace scene::weather {

using common::ObjectPool::ObjectPool;
using runtime::Value;

namespace {

// A cloud starts left of the map at a random height, alpha and size; each value draws its own number.
Value startValues(double heightRange, double alphaFactor, double alphaBase, double scaleFactor) {
    double x = -160 * WeatherRandom::next();
    double y = heightRange * WeatherRandom::next();
    double alpha = alphaFactor * WeatherRandom::next() + alphaBase;
    double scale = std::max(scaleFactor * WeatherRandom::next(), CloudGenerator::MIN_SCALE);
    return Value::object({{"x", Value(x)},
                          {"y", Value(y)},
                          {"alpha", Value(alpha)},
                          {"scaleX", Value(scale)},
                          {"scaleY", Value(scale)}});
}

Value endValues() { return Value::object({{"x", Value(CloudGenerator::END_X)}}); }

}  // namespace

CloudGenerator::CloudGenerator() : mOnTweenComplete(this, &CloudGenerator::onTweenComplete) {}

CloudGenerator::~CloudGenerator() {
    for (const auto& element : _elementList) forget(*element);
}

void CloudGenerator::topUp(int32_t onForeground, int32_t onBackground) {
    for (int32_t i = 0; i < MAX_FOREGROUND - onForeground && hasRoom(); ++i) {
        if (WeatherRandom::next() <= FOREGROUND_CHANCE_ABOVE) continue;
        show(createElement(startValues(440, 0.5, 0.5, 1.5), endValues(), FLIGHT_SECONDS), _foregroundLayer);
        break;
    }
    for (int32_t i = 0; i < MAX_BACKGROUND - onBackground && hasRoom(); ++i) {
        if (WeatherRandom::next() <= BACKGROUND_CHANCE_ABOVE) continue;
        show(createElement(startValues(340, 2, 0, 2), endValues(), FLIGHT_SECONDS), _backgroundLayer);
        break;
    }
}

std::shared_ptr<Cloud> CloudGenerator::createElement(const Value& from, const Value& to, double time) {
    auto cloud = ObjectPool::getObject<Cloud>();
    cloud->init();
    cloud->reset(from, to, time);
    cloud->addEventListener(MinorWeatherElement::TWEEN_COMPLETE, mOnTweenComplete);
    cloud->start();
    _elementList.push_back(cloud);
    return cloud;
}

void CloudGenerator::onTweenComplete(engine::events::Event* event) {
    auto* target = event ? event->target() : nullptr;
    if (auto* element = dynamic_cast<MinorWeatherElement*>(target))
        recycleElement(std::static_pointer_cast<MinorWeatherElement>(element->shared_from_this()));
}

void CloudGenerator::forget(MinorWeatherElement& element) {
    element.removeEventListener(MinorWeatherElement::TWEEN_COMPLETE, mOnTweenComplete);
}

void CloudGenerator::toPool(const std::shared_ptr<MinorWeatherElement>& element) {
    ObjectPool::disposeObject<Cloud>(std::static_pointer_cast<Cloud>(element));
}

}  // namespace scene::weather
