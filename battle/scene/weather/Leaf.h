#pragma once
// A leaf falling along a curve over the map.
#include <string>

#include "battle/scene/weather/MinorWeatherElement.h"

namespace scene::weather {

class Leaf : public MinorWeatherElement {
public:
    static constexpr const char* PICTURE_DIR = "Assets/Ui/minorFight/weather/";
    static constexpr const char* PICTURE_1 = "leaf1.png";
    static constexpr const char* PICTURE_2 = "leaf2.png";
    // A random number above this picks the first picture.
    static constexpr double FIRST_PICTURE_ABOVE = 0.2;

    // Prepares a new or pooled leaf: a fresh picture, one of two at random.
    void init();

    std::string className() const override { return "Leaf"; }
};

}  // namespace scene::weather
