#pragma once
// Advances a list of animatables by the same time; objects leave it when
// removed or when they dispatch "removeFromJuggler". Safe to change while it advances.
#include <memory>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/events/EventDispatcher.h"
#include "platform/runtime/lang/Delegate.h"

namespace runtime {
class Object;
class Value;
}  // namespace runtime

namespace engine::animation {

class DelayedCall;
class Tween;

class Juggler : public IAnimatable {
public:
    Juggler();
    ~Juggler() override;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // Holds the object until it is removed; null and objects already held are ignored.
    void add(std::shared_ptr<IAnimatable> object);
    bool contains(const IAnimatable* object) const;
    template <class T>
    bool contains(const std::shared_ptr<T>& object) const { return contains(static_cast<const IAnimatable*>(object.get())); }
    void remove(IAnimatable* object);
    template <class T>
    void remove(const std::shared_ptr<T>& object) { remove(static_cast<IAnimatable*>(object.get())); }
    // Tweens of exactly this target (identity), not of its children.
    void removeTweens(const runtime::Object* target);
    template <class T>
    void removeTweens(const std::shared_ptr<T>& target) { removeTweens(static_cast<const runtime::Object*>(target.get())); }
    bool containsTweens(const runtime::Object* target) const;
    template <class T>
    bool containsTweens(const std::shared_ptr<T>& target) const {
        return containsTweens(static_cast<const runtime::Object*>(target.get()));
    }
    void purge();

    // A delayed call of `call` with `args` after `delay` seconds, already added; null when call is empty.
    std::shared_ptr<DelayedCall> delayCall(const runtime::Function& call, double delay, runtime::Array args = {});
    // A pooled tween configured from an open object whose keys are tween
    // properties or numeric properties of the target; it goes back to the pool
    // when it completes. Throws ArgumentError "Invalid property: <name>" for any other key.
    void tween(std::shared_ptr<runtime::Object> target, double time, const runtime::Value& properties);

    void advanceTime(double time) override;
    double elapsedTime() const { return mElapsedTime; }

private:
    friend class Tween;
    // A tween of this juggler's pool finished: back to the pool, out of the juggler.
    void onPooledTweenFinished(Tween& tween);
    void onRemove(events::Event* event);
    events::EventListener makeListener(void (Juggler::*method)(events::Event*), const void* key);

    std::vector<std::shared_ptr<IAnimatable>> mObjects;
    double mElapsedTime = 0;
    // Listeners left on objects after the juggler is gone do nothing.
    std::shared_ptr<char> mAlive;
    events::EventListener mOnRemove;
};

}  // namespace engine::animation
