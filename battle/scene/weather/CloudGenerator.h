#pragma once
// Clouds drifting from the left edge to the right, on both layers: at most 2 on
// the foreground and 5 on the background, at most one new cloud per layer and
// top-up frame.
#include <memory>
#include <string>

#include "battle/scene/weather/WeatherGenerator.h"
#include "battle/scene/weather/WeatherType.h"

namespace scene::weather {

class Cloud;

class CloudGenerator : public WeatherGenerator {
public:
    static constexpr int32_t MAX_FOREGROUND = 2;
    static constexpr int32_t MAX_BACKGROUND = 5;
    static constexpr double FOREGROUND_CHANCE_ABOVE = 0.5;
    static constexpr double BACKGROUND_CHANCE_ABOVE = 0.7;
    static constexpr double FLIGHT_SECONDS = 20;
    static constexpr double END_X = 640;
    static constexpr double MIN_SCALE = 0.3;

    // Where a new cloud starts.
    struct Start {
        double x = 0, y = 0, alpha = 1, scale = 1;
    };

    uint32_t weatherType() const override { return WeatherType::CLOUD; }
    // Makes, starts and lists a cloud flying to END_X; the caller puts it on a layer.
    std::shared_ptr<Cloud> createElement(const Start& from, double time);

    std::string className() const override { return "CloudGenerator"; }

protected:
    void topUp(int32_t onForeground, int32_t onBackground) override;
    void toPool(const std::shared_ptr<MinorWeatherElement>& element) override;
};

}  // namespace scene::weather
