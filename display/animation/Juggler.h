#pragma once
// Advances a list of animatables by the same time; objects leave it when
// removed or when they dispatch "removeFromJuggler". Safe to change while it advances.
#include <memory>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/events/EventDispatcher.h"
#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Subscription.h"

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

    // Holds the object until it is removed; null and objects already held are
    // ignored (the token is then the holding entry's). The token removes the object.
    runtime::Subscription add(std::shared_ptr<IAnimatable> object);
    // The same without a token, for an owner that ends the object with remove:
    // holding a kept tween again allocates nothing.
    void hold(std::shared_ptr<IAnimatable> object);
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
    // No token (starting a pooled tween allocates nothing): an owner ends its
    // pooled tweens with removeTweens(target) and guards their callbacks with
    // Subscriptions::bind.
    void tween(std::shared_ptr<runtime::Object> target, double time, const runtime::Value& properties);
    // Runs a tween made by Tween::fromPool the same way: no token, back to the
    // pool when it completes, and so is each tween of its chain (nextTween) that
    // was also taken from the pool. The caller keeps no reference to them.
    void addPooled(std::shared_ptr<Tween> tween);

    void advanceTime(double time) override;
    double elapsedTime() const { return mElapsedTime; }
    // The objects on the juggler (for leak checks).
    size_t size() const;

private:
    friend class Tween;
    struct Entry;
    struct Slot {
        std::shared_ptr<IAnimatable> object;
        std::shared_ptr<Entry> entry;  // what the object's token watches; none for pooled tweens
        // The object as a tween, when it is one: the searches by target cast nothing.
        Tween* tween = nullptr;
    };
    // A tween of this juggler's pool finished: back to the pool, out of the juggler.
    void onPooledTweenFinished(Tween& tween);
    void onRemove(events::Event* event);
    // A tween this juggler holds (Tween::mHolder) dispatched "removeFromJuggler".
    void onHeldTweenRemoved(Tween& tween);
    // Empties a slot; an advance in progress squeezes it out.
    void release(Slot& slot);
    Slot* find(const IAnimatable* object);
    // The object's slot, a new one (without a token) when it was not held.
    Slot& place(std::shared_ptr<IAnimatable> object);

    std::vector<Slot> mObjects;
    double mElapsedTime = 0;
    events::EventListener mOnRemove;
    // The juggler's listeners on its objects; cleared first when it goes, so a
    // dispatch already under way on an object no longer reaches it.
    runtime::Subscriptions mListening;
};

}  // namespace engine::animation
