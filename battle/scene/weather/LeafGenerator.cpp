/*
 * Starts leaves at random places and computes their path. topUp draws the start and end,
 * createElement sets up a pooled leaf with a random control point and turn, and onImageUpdate is
 * called back by the leaf's tween to place it on the curve.
 */
#include "battle/scene/weather/LeafGenerator.h"

#include "battle/scene/weather/Leaf.h"
#include "battle/scene/weather/WeatherRandom.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/utils/deg2rad.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/ObjectPool/ObjectPool.h"

namespace scene::weather {

using common::ObjectPool::ObjectPool;

namespace {

int32_t stageWidth() {
    auto* engine = engine::core::Engine::current();
    return engine && engine->stage() ? engine->stage()->stageWidth() : LeafGenerator::DEFAULT_STAGE_WIDTH;
}

}  // namespace

void LeafGenerator::topUp(int32_t onForeground, int32_t) {
    // Without a break, each missing leaf gets its own try. hasRoom is asked again every time
    // because createElement lengthens the list.
    for (int32_t i = 0; i < static_cast<int32_t>(MAX_ELEMENTS) - onForeground && hasRoom(); ++i) {
        if (WeatherRandom::next() <= CHANCE_ABOVE) continue;
        int32_t x0 = runtime::toInt32(WeatherRandom::next() * stageWidth());
        double y0 = WeatherRandom::next();
        // The draw is spread to both sides of the start: from x0 = 300, a draw of 0.75 ends at 325
        // and a draw of 0.25 at 275.
        int32_t x1 = runtime::toInt32(x0 + (2 * WeatherRandom::next() - 1) * SWAY);
        show(createElement(runtime::Point(x0, y0), x1, FALL_SECONDS), _foregroundLayer);
    }
}

std::shared_ptr<Leaf> LeafGenerator::createElement(const runtime::Point& from, double toX, double time) {
    auto leaf = ObjectPool::getObject<Leaf>();
    leaf->setOwner(std::static_pointer_cast<WeatherGenerator>(shared_from_this()));
    leaf->init();
    leaf->setX(from.x);
    leaf->setY(from.y);
    leaf->setAlpha(1);
    leaf->setScaleX(SCALE);
    leaf->setScaleY(SCALE);
    // The control point is spread around the middle and may lie off the stage: for a width of 640,
    // draws of 0, 0.5 and 1 give -320, 320 and 960.
    const double width = stageWidth();
    const runtime::Point p2(toX, END_Y);
    // x draws before y on every compiler (arguments have no order of their own).
    const double controlX = (runtime::toInt32(width) >> 1) - width + 2 * width * WeatherRandom::next();
    const runtime::Point p1(controlX, CONTROL_HEIGHT * WeatherRandom::next());
    const double rotation = engine::utils::deg2rad(360 * WeatherRandom::next());
    leaf->time = time;
    // Time and tween must be in place before start.
    leaf->tween = leaf->fall(from, p1, p2, time, rotation);
    leaf->start();
    _elementList.push_back(leaf);
    return leaf;
}

void LeafGenerator::onImageUpdate(const engine::animation::Tween& tween, engine::display::DisplayObject& target,
                                  const runtime::Point& p0, const runtime::Point& p1, const runtime::Point& p2) {
    // Halfway, at 5 of 10 seconds, t is 0.5 and the points weigh 0.25, 0.5 and 0.25; heights of 0,
    // 400 and 520 then give 330.
    const double t = tween.currentTime() / tween.totalTime();
    const double u = 1 - t;
    target.setX(u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x);
    target.setY(u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y);
}

void LeafGenerator::clear() {
    WeatherGenerator::clear();
    n = 0;
}

void LeafGenerator::toPool(const std::shared_ptr<MinorWeatherElement>& element) {
    ObjectPool::disposeObject<Leaf>(std::static_pointer_cast<Leaf>(element));
}

}  // namespace scene::weather
