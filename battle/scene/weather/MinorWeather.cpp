/*
 * Passes every weather call on to each generator in one list, which the constructor fills through
 * init(). The layers go to the generators, which keep them weakly, so the caller must keep the
 * sprites alive. Setting the layers before start gives new elements a place to appear.
 */
#include "battle/scene/weather/MinorWeather.h"

#include "battle/scene/weather/CloudGenerator.h"
#include "battle/scene/weather/LeafGenerator.h"

namespace scene::weather {

MinorWeather::MinorWeather() { init(); }

MinorWeather::~MinorWeather() { stop(); }

void MinorWeather::init() {
    _weatherGenerators = {std::make_shared<CloudGenerator>(), std::make_shared<LeafGenerator>()};
}

void MinorWeather::setLayer(const std::shared_ptr<engine::display::Sprite>& foreground,
                            const std::shared_ptr<engine::display::Sprite>& background) {
    for (const auto& generator : _weatherGenerators) generator->setLayer(foreground, background);
}

void MinorWeather::start() {
    for (const auto& generator : _weatherGenerators) generator->start();
}

void MinorWeather::stop() {
    for (const auto& generator : _weatherGenerators) generator->stop();
}

void MinorWeather::pause() {
    for (const auto& generator : _weatherGenerators) generator->pause();
}

void MinorWeather::clear() {
    for (const auto& generator : _weatherGenerators) generator->clear();
}

// The kind is a bit number: a generator of kind CLOUD (1) needs mask value 2 and one of kind LEAF
// (2) needs 4. Mask 6 reaches both, and mask 0 neither.
void MinorWeather::startGenerator(uint32_t mask) {
    for (const auto& generator : _weatherGenerators)
        if (WeatherType::contains(mask, generator->weatherType())) generator->start();
}

void MinorWeather::stopGenerator(uint32_t mask) {
    for (const auto& generator : _weatherGenerators)
        if (WeatherType::contains(mask, generator->weatherType())) generator->stop();
}

}  // namespace scene::weather
