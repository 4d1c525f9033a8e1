#pragma once
// Clouds drifting from the left edge to the right, on both layers: at most 2 on
// the foreground and 5 on the background, at most one new cloud per layer and
// top-up frame.
#include <memory>
#include <string>

#include "battle/scene/weather/WeatherGenerator.h"
#include "battle/scene/weather/WeatherType.h"
#include "display/events/EventDispatcher.h"
#include "platform/runtime/lang/Value.h"

namespace engine::events {
class Event;
}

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

    CloudGenerator();
    // Takes its listener off the clouds that outlive it.
    ~CloudGenerator() override;

    uint32_t weatherType() const override { return WeatherType::CLOUD; }
    // Makes, starts and lists a cloud; the caller puts it on a layer.
    std::shared_ptr<Cloud> createElement(const runtime::Value& from, const runtime::Value& to, double time);

    std::string className() const override { return "CloudGenerator"; }

protected:
    void topUp(int32_t onForeground, int32_t onBackground) override;
    void toPool(const std::shared_ptr<MinorWeatherElement>& element) override;
    void forget(MinorWeatherElement& element) override;

private:
    void onTweenComplete(engine::events::Event* event);

    engine::events::EventListener mOnTweenComplete;
};

}  // namespace scene::weather
