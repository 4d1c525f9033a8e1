#include "battle/scene/weather/LeafGenerator.h"

#include "battle/scene/weather/Leaf.h"
#include "battle/scene/weather/WeatherRandom.h"
#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/utils/deg2rad.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/ObjectPool/ObjectPool.h"

namespace scene::weather {

using common::ObjectPool::ObjectPool;
using runtime::Value;

namespace {

int32_t stageWidth() {
    auto* engine = engine::core::Engine::current();
    return engine && engine->stage() ? engine->stage()->stageWidth() : LeafGenerator::DEFAULT_STAGE_WIDTH;
}

}  // namespace

void LeafGenerator::topUp(int32_t onForeground, int32_t) {
    for (int32_t i = 0; i < static_cast<int32_t>(MAX_ELEMENTS) - onForeground && hasRoom(); ++i) {
        if (WeatherRandom::next() <= CHANCE_ABOVE) continue;
        int32_t x0 = runtime::toInt32(WeatherRandom::next() * stageWidth());
        double y0 = WeatherRandom::next();
        int32_t x1 = runtime::toInt32(x0 + (2 * WeatherRandom::next() - 1) * SWAY);
        Value from = Value::object({{"x", Value(x0)},
                                    {"y", Value(y0)},
                                    {"alpha", Value(1.0)},
                                    {"scaleX", Value(SCALE)},
                                    {"scaleY", Value(SCALE)}});
        show(createElement(from, Value::object({{"x", Value(x1)}, {"y", Value(END_Y)}}), FALL_SECONDS),
             _foregroundLayer);
    }
}

std::shared_ptr<Leaf> LeafGenerator::createElement(const Value& from, const Value& to, double time) {
    auto leaf = ObjectPool::getObject<Leaf>();
    leaf->init();
    const double width = stageWidth();
    const runtime::Point p0(from.get("x").toNumber(), from.get("y").toNumber());
    const runtime::Point p2(to.get("x").toNumber(), END_Y);
    const runtime::Point p1((runtime::toInt32(width) >> 1) - width + 2 * width * WeatherRandom::next(),
                            CONTROL_HEIGHT * WeatherRandom::next());
    auto tween = std::make_shared<engine::animation::Tween>(leaf, time, engine::animation::Transitions::LINEAR);
    tween->animate("rotation", engine::utils::deg2rad(360 * WeatherRandom::next()));
    std::weak_ptr<engine::animation::Tween> weakTween = tween;
    std::weak_ptr<Leaf> weakLeaf = leaf;
    tween->setOnUpdate(runtime::Function([weakTween, weakLeaf, p0, p1, p2] {
        auto t = weakTween.lock();
        auto l = weakLeaf.lock();
        if (t && l) onImageUpdate(*t, *l, p0, p1, p2);
    }));
    std::weak_ptr<runtime::Object> weakSelf = weak_from_this();
    tween->setOnComplete(runtime::Function([weakSelf, weakLeaf] {
        auto self = std::static_pointer_cast<LeafGenerator>(weakSelf.lock());
        auto l = weakLeaf.lock();
        if (self && l) self->recycleElement(l);
    }));
    leaf->reset(from, to, time, tween);
    leaf->start();
    _elementList.push_back(leaf);
    return leaf;
}

void LeafGenerator::onImageUpdate(const engine::animation::Tween& tween, engine::display::DisplayObject& target,
                                  const runtime::Point& p0, const runtime::Point& p1, const runtime::Point& p2) {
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
