#pragma once
// A cloud drifting across the map.
#include <string>

#include "battle/scene/weather/MinorWeatherElement.h"

namespace scene::weather {

class Cloud : public MinorWeatherElement {
public:
    static constexpr const char* PICTURE = "Assets/Ui/minorFight/weather/cloud.png";

    // Prepares a new or pooled cloud: a fresh picture.
    void init();

    std::string className() const override { return "Cloud"; }
};

}  // namespace scene::weather
