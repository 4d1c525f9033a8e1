/*
 * Decides by random draws whether a layer gets a new cloud, takes that cloud from the object pool,
 * sets it up and starts it. topUp picks the start ranges and the layer, createElement prepares and
 * lists the cloud, and toPool hands it back.
 */
#include "battle/scene/weather/CloudGenerator.h"

#include <algorithm>

#include "battle/scene/weather/Cloud.h"
#include "battle/scene/weather/WeatherRandom.h"
#include "services/common/ObjectPool/ObjectPool.h"

namespace scene::weather {

using common::ObjectPool::ObjectPool;

namespace {

// A cloud starts left of the map at a random height, alpha and size; each value draws its own number.
CloudGenerator::Start startValues(double heightRange, double alphaFactor, double alphaBase, double scaleFactor) {
    CloudGenerator::Start start;
    start.x = -160 * WeatherRandom::next();
    start.y = heightRange * WeatherRandom::next();
    start.alpha = alphaFactor * WeatherRandom::next() + alphaBase;
    // The floor keeps a cloud from becoming too small to see: with a factor of 1.5, a draw of 0.1
    // gives 0.15, which is raised to 0.3.
    start.scale = std::max(scaleFactor * WeatherRandom::next(), CloudGenerator::MIN_SCALE);
    return start;
}

}  // namespace

void CloudGenerator::topUp(int32_t onForeground, int32_t onBackground) {
    // Each missing cloud earns one try, so an emptier layer is likelier to gain one: two tries
    // with none up, one try with one up.
    for (int32_t i = 0; i < MAX_FOREGROUND - onForeground && hasRoom(); ++i) {
        if (WeatherRandom::next() <= FOREGROUND_CHANCE_ABOVE) continue;
        show(createElement(startValues(440, 0.5, 0.5, 1.5), FLIGHT_SECONDS), _foregroundLayer);
        break;
    }
    for (int32_t i = 0; i < MAX_BACKGROUND - onBackground && hasRoom(); ++i) {
        if (WeatherRandom::next() <= BACKGROUND_CHANCE_ABOVE) continue;
        show(createElement(startValues(340, 2, 0, 2), FLIGHT_SECONDS), _backgroundLayer);
        break;
    }
}

std::shared_ptr<Cloud> CloudGenerator::createElement(const Start& from, double time) {
    auto cloud = ObjectPool::getObject<Cloud>();
    // The generator must already be owned by a shared_ptr for shared_from_this to work. A pooled
    // cloud may carry old values, so all of them are set before start.
    cloud->setOwner(std::static_pointer_cast<WeatherGenerator>(shared_from_this()));
    cloud->init();
    cloud->setX(from.x);
    cloud->setY(from.y);
    cloud->setAlpha(from.alpha);
    cloud->setScaleX(from.scale);
    cloud->setScaleY(from.scale);
    cloud->endX = END_X;
    cloud->time = time;
    cloud->start();
    _elementList.push_back(cloud);
    return cloud;
}

void CloudGenerator::toPool(const std::shared_ptr<MinorWeatherElement>& element) {
    ObjectPool::disposeObject<Cloud>(std::static_pointer_cast<Cloud>(element));
}

}  // namespace scene::weather
