#include "battle/scene/weather/Leaf.h"

#include "battle/scene/weather/WeatherRandom.h"

namespace scene::weather {

void Leaf::init() {
    loadPicture(std::string(PICTURE_DIR) + (WeatherRandom::next() > FIRST_PICTURE_ABOVE ? PICTURE_1 : PICTURE_2));
}

}  // namespace scene::weather
