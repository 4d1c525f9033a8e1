#pragma once
// A set of tweens started together, side by side or as a chain (each starts when
// the one before it runs out). It raises ONCE_COMPLETE after each tween's end and
// ALL_COMPLETE after the last, can end every tween early, and goes back to a pool
// once done when it was started by to(). The running groups are kept in one list
// so that killTweensOf finds every animation of an object.
#include <memory>
#include <string>
#include <vector>

#include "display/events/EventDispatcher.h"
#include "platform/runtime/lang/Value.h"

namespace engine::events {
class Event;
}

namespace scene::tween {

class BaseTween;

class TweenGroup : public engine::events::EventDispatcher {
public:
    static constexpr const char* ONCE_COMPLETE = "ONCE_COMPLETE";
    static constexpr const char* ALL_COMPLETE = "ALL_COMPLETE";
    static constexpr const char* ILLEGAL_TWEEN = "illegal tween in tween group!";
    static constexpr const char* INVALID_PROPERTY = "Invalid property: ";
    // Keys of a tween description.
    static constexpr const char* KEY_TARGET = "target";
    static constexpr const char* KEY_TIME = "time";
    static constexpr const char* KEY_PROPERTIES = "properties";

    // Items are BaseTween references or descriptions {target, time, properties}.
    // Throws (see reset) without starting anything.
    TweenGroup(runtime::Array& tweens, bool concat);
    ~TweenGroup() override;

    // A started group of the items, from the pool when one is idle; the array is emptied.
    static std::shared_ptr<TweenGroup> to(runtime::Array& tweens, bool concat);
    // Ends the animations of `target`: each running group that animates it is
    // completed first when asked, then disposed.
    static void killTweensOf(const runtime::Object* target, bool complete);
    static std::shared_ptr<TweenGroup> fromPool(runtime::Array& tweens, bool concat);
    static void toPool(const std::shared_ptr<TweenGroup>& group);
    static void inTween(const std::shared_ptr<TweenGroup>& group);

    // Empties the group and fills it from the front of the array, which keeps
    // what was not taken. Throws runtime::Error ILLEGAL_TWEEN for an item that is
    // neither, ArgumentError INVALID_PROPERTY for a description naming a property
    // that neither the tween nor its target has; tweens added before stay.
    TweenGroup& reset(runtime::Array& tweens, bool concat);
    // A tween of the item, or null.
    static std::shared_ptr<BaseTween> getATween(const runtime::Value& item);
    void add(const std::shared_ptr<BaseTween>& tween);
    void del(const std::shared_ptr<BaseTween>& tween);
    // Takes the tween out of the list; with relink its predecessor takes over its successor.
    void remove(const std::shared_ptr<BaseTween>& tween, bool relink);
    void removeTweens(const runtime::Object* target, bool relink);
    bool containTweens(const runtime::Object* target) const;

    void start();
    void complete();
    // No listener of the group remains, and each tween still listed is disposed.
    void dispose();

    bool concat() const { return _concat; }
    const std::vector<std::shared_ptr<BaseTween>>& tweenList() const { return _tweenList; }
    bool isDisposed() const { return mDisposed; }

    // Pool and running list, for tests and benchmarks.
    static size_t poolSize();
    static size_t runningCount();
    // Empties the pool and the running list (tests).
    static void resetStatics();

    std::string className() const override { return "TweenGroup"; }

private:
    void onRemoveFromJuggler(engine::events::Event* event);
    static void onAllTweenComplete(engine::events::Event* event);
    // Out of the running list (the group is pooled or disposed).
    static void leaveRunning(const TweenGroup* group);

    std::vector<std::shared_ptr<BaseTween>> _tweenList;
    bool _concat = false;
    bool mDisposed = false;
    engine::events::EventListener mOnTweenRemoved;
};

}  // namespace scene::tween
