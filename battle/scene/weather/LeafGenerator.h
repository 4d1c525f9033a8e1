#pragma once
// Leaves falling over the map on the foreground layer, each along a quadratic
// curve through a random control point, turning as they fall; several may
// start on one top-up frame.
#include <memory>
#include <string>

#include "battle/scene/weather/WeatherGenerator.h"
#include "battle/scene/weather/WeatherType.h"
#include "platform/runtime/geom/Point.h"

namespace engine::animation {
class Tween;
}
namespace engine::display {
class DisplayObject;
}

namespace scene::weather {

class Leaf;

class LeafGenerator : public WeatherGenerator {
public:
    static constexpr double CHANCE_ABOVE = 0.5;
    static constexpr double FALL_SECONDS = 10;
    static constexpr double END_Y = 520;
    static constexpr double SWAY = 50;
    static constexpr double CONTROL_HEIGHT = 600;
    static constexpr double SCALE = 0.5;
    // The logical stage's width, when no engine is current.
    static constexpr int32_t DEFAULT_STAGE_WIDTH = 640;

    uint32_t weatherType() const override { return WeatherType::LEAF; }
    void clear() override;
    // Makes, starts and lists a leaf falling from `from` to (toX, END_Y); the caller puts it on a layer.
    std::shared_ptr<Leaf> createElement(const runtime::Point& from, double toX, double time);
    // Puts the target on the curve P0-P1-P2 at the tween's share of its time.
    static void onImageUpdate(const engine::animation::Tween& tween, engine::display::DisplayObject& target,
                              const runtime::Point& p0, const runtime::Point& p1, const runtime::Point& p2);

    std::string className() const override { return "LeafGenerator"; }

protected:
    void topUp(int32_t onForeground, int32_t onBackground) override;
    void toPool(const std::shared_ptr<MinorWeatherElement>& element) override;
};

}  // namespace scene::weather
