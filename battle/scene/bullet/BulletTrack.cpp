/*
 * Flies a volley of pooled bullets and reports its first arrival. start() makes one delayed tween
 * per bullet and joins them in a group; each tween shows its bullet on start and recycles it on
 * completion. The group's first completion leads through onTweensOnceComplete() to stop(), which
 * completes the remaining tweens so that their bullets are recycled too, and then to the callback.
 */
#include "battle/scene/bullet/BulletTrack.h"

#include <algorithm>
#include <cmath>

#include "battle/scene/bullet/Bullet.h"
#include "battle/scene/tween/BaseTween.h"
#include "battle/scene/tween/TweenGroup.h"
#include "display/animation/Transitions.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/utils/deg2rad.h"
#include "display/utils/rad2deg.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/ObjectPool/ObjectPool.h"

namespace scene::bullet {

using common::ObjectPool::ObjectPool;
using engine::animation::Transitions;
using scene::tween::BaseTween;
using scene::tween::TweenGroup;

BulletTrack::BulletTrack(int32_t bulletNum, int32_t bulletEffectId, double time, double interval,
                         runtime::Point startPos, runtime::Point targetPos,
                         std::shared_ptr<engine::display::Sprite> parent, runtime::Function callBack)
    : _bulletNum(bulletNum),
      _bulletEffectId(bulletEffectId),
      _startPos(startPos),
      _targetPos(targetPos),
      _time(time),
      _interval(interval),
      _callBack(std::move(callBack)),
      _parent(parent) {}

BulletTrack::~BulletTrack() {
    // Only reached once the group let go of the track, or before start().
    if (_tweenGroup) _tweenGroup->dispose();
}

void BulletTrack::start() {
    // With a flight time of 0 no group is made, so the callback does not run either. A second
    // start() during a volley is ignored.
    if (_time == 0 || _tweenGroup) return;
    // A negative count becomes 0, which also keeps the cast for reserve() valid.
    int32_t count = std::clamp(_bulletNum, 0, MAX_BULLETS);
    if (count != _bulletNum)
        runtime::trace("[BulletTrack] bullet count " + std::to_string(_bulletNum) + " cut to " + std::to_string(count));
    runtime::Array tweens;
    tweens.reserve(static_cast<size_t>(count));
    // Delays grow by one interval per bullet: with 0.2 the first three wait 0, 0.2 and 0.4.
    for (int32_t i = 0; i < count; ++i) tweens.emplace_back(createBulletTween(_time, _interval * i));
    _tweenGroup = TweenGroup::to(tweens, false);
    // The listener holds the track: it lives while its volley runs.
    auto self = std::static_pointer_cast<BulletTrack>(shared_from_this());
    _tweenGroup->addEventListener(
        TweenGroup::ONCE_COMPLETE,
        engine::events::EventListener([self](engine::events::Event* event) { self->onTweensOnceComplete(event); },
                                      this));
}

std::shared_ptr<BaseTween> BulletTrack::createBulletTween(double time, double delay) {
    auto bullet = ObjectPool::getObject<Bullet>();
    bullet->initEffect(_bulletEffectId);
    // Hidden while its delay runs; initBullet() shows it once it stands on the start point.
    bullet->setVisible(false);
    if (auto parent = _parent.lock()) parent->addChild(bullet);
    auto tween = std::make_shared<BaseTween>(bullet, time, Transitions::LINEAR);
    tween->setDelay(delay);
    tween->moveTo(_targetPos.x, _targetPos.y);
    auto self = std::static_pointer_cast<BulletTrack>(shared_from_this());
    // Weak, so the tween does not become one more owner of the track.
    tween->setOnStart(runtime::Function::weak(self, &BulletTrack::onBulletStart));
    tween->setOnStartArgs({runtime::Value(bullet)});
    // Runs after the track may be gone (the first arrival's own end): needs only the bullet.
    tween->setOnComplete(runtime::Function(&BulletTrack::onBulletEnd));
    tween->setOnCompleteArgs({runtime::Value(bullet)});
    // Replaces the LINEAR passed to the constructor above.
    tween->setTransition(Transitions::EASE_IN);
    return tween;
}

void BulletTrack::onBulletStart(const runtime::Array& args) {
    if (auto bullet = args.empty() ? nullptr : args[0].as<Bullet>()) initBullet(bullet);
}

void BulletTrack::onBulletEnd(const runtime::Array& args) {
    if (auto bullet = args.empty() ? nullptr : args[0].as<Bullet>()) recycleABullet(bullet);
}

void BulletTrack::initBullet(const std::shared_ptr<Bullet>& bullet) {
    // The added 90 degrees suit a picture that points up when unrotated: a target straight to the
    // right gives 0 + 90 = 90, one straight above gives -90 + 90 = 0.
    double degrees = engine::utils::rad2deg(std::atan2(_targetPos.y - _startPos.y, _targetPos.x - _startPos.x)) + 90;
    bullet->setRotation(engine::utils::deg2rad(degrees));
    bullet->setX(_startPos.x);
    bullet->setY(_startPos.y);
    bullet->setVisible(true);
}

void BulletTrack::recycleABullet(const std::shared_ptr<Bullet>& bullet) {
    bullet->removeFromParent();
    bullet->dispose();
    ObjectPool::disposeObject<Bullet>(bullet);
}

void BulletTrack::onTweensOnceComplete(engine::events::Event*) {
    // stop() drops the group's hold on the track.
    auto self = std::static_pointer_cast<BulletTrack>(shared_from_this());
    stop();
    // Called through a copy, because the callback may dispose the track and so clear _callBack.
    // The volley has already ended here, so the callback may also call start() again.
    if (runtime::Function callBack = _callBack) callBack({});
}

void BulletTrack::stop() {
    if (!_tweenGroup) return;
    // Taken out of the member first, so a nested stop() during complete() finds no group and
    // returns.
    std::shared_ptr<TweenGroup> group = std::move(_tweenGroup);
    _tweenGroup.reset();
    // Removed before complete(), so that completing does not report an arrival. This may also
    // release the last reference to the track, which is why the remaining steps use just the local
    // group.
    group->removeEventListeners();
    group->complete();
    group->dispose();
}

void BulletTrack::dispose() {
    // Cleared before stop(), since the track may be gone once stop() has dropped the listener.
    _callBack = {};
    stop();
}

}  // namespace scene::bullet
