#include "battle/scene/weather/Leaf.h"

#include "battle/scene/weather/WeatherRandom.h"

namespace scene::weather {

void Leaf::init() {
    static const std::string first = std::string(PICTURE_DIR) + PICTURE_1;
    static const std::string second = std::string(PICTURE_DIR) + PICTURE_2;
    loadPicture(WeatherRandom::next() > FIRST_PICTURE_ABOVE ? first : second);
}

}  // namespace scene::weather
