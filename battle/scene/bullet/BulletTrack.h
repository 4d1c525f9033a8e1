#pragma once
// One ranged volley: its bullets fly side by side in one tween group from the
// attacker's point to the target's, each after its own delay, turned to face
// their flight. The first arrival ends the volley: the others end where they
// are, every bullet goes back to its pool and the owner's callback runs once.
// Made with std::make_shared; the running group keeps the track alive, so an
// owner may let go of it after start().
#include <cstdint>
#include <memory>
#include <string>

#include "display/animation/IAnimatable.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Object.h"

namespace engine::display {
class Sprite;
}
namespace engine::events {
class Event;
}
namespace scene::tween {
class BaseTween;
class TweenGroup;
}  // namespace scene::tween

namespace scene::bullet {

class Bullet;

class BulletTrack : public runtime::Object, public engine::animation::IAnimatable {
public:
    // Counts come from skill tables: a larger one flies this many (logged).
    static constexpr int32_t MAX_BULLETS = 32;

    BulletTrack(int32_t bulletNum, int32_t bulletEffectId, double time, double interval, runtime::Point startPos,
                runtime::Point targetPos, std::shared_ptr<engine::display::Sprite> parent, runtime::Function callBack);
    ~BulletTrack() override;

    // Launches the volley; nothing with a flight time of 0.
    void start();
    // Ends the volley at once without calling back; nothing when none runs.
    void stop();
    // Stops and forgets the callback: nothing of this track is called afterwards.
    void dispose();
    void advanceTime(double time) override {}

    std::shared_ptr<scene::tween::BaseTween> createBulletTween(double time, double delay);
    void initBullet(const std::shared_ptr<Bullet>& bullet);
    static void recycleABullet(const std::shared_ptr<Bullet>& bullet);

    bool running() const { return static_cast<bool>(_tweenGroup); }
    const std::shared_ptr<scene::tween::TweenGroup>& tweenGroup() const { return _tweenGroup; }

    std::string className() const override { return "BulletTrack"; }

private:
    void onTweensOnceComplete(engine::events::Event* event);
    void onBulletStart(const runtime::Array& args);
    static void onBulletEnd(const runtime::Array& args);

    int32_t _bulletNum;
    int32_t _bulletEffectId;
    runtime::Point _startPos;
    runtime::Point _targetPos;
    double _time;
    double _interval;
    std::shared_ptr<scene::tween::TweenGroup> _tweenGroup;
    runtime::Function _callBack;
    std::weak_ptr<engine::display::Sprite> _parent;
};

}  // namespace scene::bullet
