#pragma once
// A leaf falling along a curve over the map.
#include <memory>
#include <string>

#include "battle/scene/weather/MinorWeatherElement.h"
#include "platform/runtime/geom/Point.h"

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
    // Its tween for a fall of `time` seconds along the curve p0-p1-p2, turning to
    // `rotation`: made on the first fall with its callbacks, and kept through the
    // pool, so a later fall allocates none of them.
    const std::shared_ptr<engine::animation::Tween>& fall(const runtime::Point& p0, const runtime::Point& p1,
                                                          const runtime::Point& p2, double time, double rotation);

    std::string className() const override { return "Leaf"; }

private:
    runtime::Point mP0, mP1, mP2;
    std::shared_ptr<engine::animation::Tween> mFall;
    std::shared_ptr<const runtime::Function> mOnFall;
};

}  // namespace scene::weather
